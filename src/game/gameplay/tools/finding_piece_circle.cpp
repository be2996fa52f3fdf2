/*
 * Places a ring and sparkles on a slot and remembers that slot's id, against which Stop and
 * IsMarking compare.
 */
#include "game/gameplay/tools/finding_piece_circle.h"

#include "engine/scene/scene_object.h"

namespace Mosaiq {

void FindingPieceCircle::Setup(int id, const Engine::Transform& target, float width, float height) {
    targetId = id;
    Engine::RectTransform& myrect = RectTransform();
    myrect.SetParent(target.Parent());
    // The new parent comes first, since the target's local position only fits under the same
    // parent.
    myrect.SetLocalPosition(target.LocalPosition());
    const float longer = std::max(width, height);
    const float size = longer + (longer * myrect.Parent()->Parent()->LocalScale().x - myrect.LocalScale().x);
    myrect.SetSize({size, size});
    myrect.SetLocalScale(1);
}

void FindingPieceCircle::Play() {
    isPlaying = true;
    fx->Play();
    halo->SetActive(true);
}

void FindingPieceCircle::Stop(int id) {
    fx->Stop();
    halo->SetActive(false);
    // Another id still ends the effect, but IsPlaying stays true.
    if (id == targetId) isPlaying = false;
}

bool FindingPieceCircle::IsMarking(int id) const {
    // Stop leaves targetId as it was, so the halo has to be checked too.
    return halo->IsActiveSelf() && targetId == id;
}

const Engine::RectTransform& FindingPieceCircle::Ring() const {
    return halo->RectTransform();
}

}  // namespace Mosaiq
