/*
 * Loads sprites at once or over several frames, on top of one shared cache. A running load works
 * out which images its paths need, takes the textures at hand and has workers decode the others.
 * Each decoded image comes back on the main thread, where it becomes a texture, and the last one
 * completes the load. Only decoding happens on workers; the cache itself is used on the main
 * thread.
 */
#include <algorithm>
#include <set>

#include "engine/assets/assets.h"
#include "engine/assets/background.h"
#include "engine/assets/sprite_cache.h"
#include "engine/platform/platform.h"

namespace Engine {
namespace {

Internal::SpriteCache& Cache() {
    return Global<Internal::SpriteCache>();
}

class RunningSpriteLoad : public SpriteLoad, public std::enable_shared_from_this<RunningSpriteLoad> {
public:
    /// Asks for the paths itself, since listing them can fail too. A load that nobody holds any more adds nothing to
    /// the cache: what it decoded would stay there, held by nothing, until the next unloading.
    static std::shared_ptr<SpriteLoad> Start(const std::function<std::vector<std::string>()>& listPaths) {
        auto load = std::make_shared<RunningSpriteLoad>();
        try {
            load->paths = listPaths();
            load->RequestImages();
            // Completes a load whose textures were all at hand, though not before the caller has
            // it. If images are still being decoded, this check does nothing.
            Workers::PostToMainThread([running = std::weak_ptr(load)] {
                if (const auto load = running.lock()) load->FinishWhenComplete();
            });
        } catch (const std::exception& error) {
            // Holds the load itself, unlike the case above, so the failure is logged even when
            // nobody waits for it.
            Workers::PostToMainThread([load, reason = std::string(error.what())] { load->Fail(reason); });
        }
        return load;
    }

private:
    void RequestImages() {
        std::set<std::string> images;
        // Every path is looked up before the first image is requested, so an unknown sprite fails
        // the load with no decoding begun. The set makes sprites on the same image share one
        // request.
        for (const std::string& path : paths) images.insert(Cache().ImageOf(path));
        imageCount = images.size();
        for (const std::string& image : images) {
            if (auto texture = Cache().FindTexture(image)) {
                textures.push_back(std::move(texture));
            } else {
                Internal::InBackground([image] { return Platform::Current().codecs->ReadImage(Assets::File(image)); },
                                       [running = weak_from_this(), image](std::future<Bitmap> decoded) {
                                           if (const auto load = running.lock())
                                               load->TakeImage(image, std::move(decoded));
                                       });
            }
        }
    }

    void TakeImage(const std::string& image, std::future<Bitmap> decoded) {
        try {
            // `get` throws here if the decoding failed, and the load fails with that reason.
            textures.push_back(Cache().AddTexture(image, decoded.get()));
            FinishWhenComplete();
        } catch (const std::exception& error) {
            Fail(error.what());
        }
    }

    void FinishWhenComplete() {
        // Five sprites on two images, one of them at hand, start with 1 of 2 textures; the decoded
        // one makes it 2. A load that has failed is done as well, so images that arrive later do
        // not fill its sprites.
        if (IsDone() || textures.size() < imageCount) return;
        // The textures are held by this load and so still in the cache, which spares `Get` from
        // reading an image.
        for (const std::string& path : paths) sprites.push_back(Cache().Get(path));
        Finish();
    }

    std::vector<std::string> paths;
    std::size_t imageCount = 0;
    /// Held from the start, so that an unloading in between takes none away.
    std::vector<std::shared_ptr<const Texture>> textures;
};

struct Unloading : Operation {
    bool done = false;

    bool IsDone() const override { return done; }
};

}  // namespace

Sprite Assets::LoadSprite(const std::string& path) {
    return Cache().Get(path);
}

std::shared_ptr<SpriteLoad> Assets::LoadSpritesAsync(std::vector<std::string> paths) {
    return RunningSpriteLoad::Start([&] { return std::move(paths); });
}

std::shared_ptr<SpriteLoad> Assets::LoadFolderAsync(const std::string& folder, const std::vector<std::string>& except) {
    // `Start` calls this before it returns, so capturing by reference is enough. A missing sheet
    // throws inside it and becomes a failure of the load.
    return RunningSpriteLoad::Start([&] {
        std::vector<std::string> paths = Cache().PathsIn(folder);
        // Compares whole paths, "maps/yard/cow" and not "cow".
        std::erase_if(paths, [&](const std::string& path) { return std::ranges::find(except, path) != except.end(); });
        return paths;
    });
}

std::shared_ptr<Operation> Assets::UnloadUnused() {
    auto unloading = std::make_shared<Unloading>();
    // The task shares the operation, so the unloading takes place even if the caller drops what it
    // got.
    Workers::PostToMainThread([unloading] {
        Cache().DropUnused();
        unloading->done = true;
    });
    return unloading;
}

void Assets::UnloadUnused(const std::vector<std::string>& paths) {
    Cache().DropUnused(paths);
}

}  // namespace Engine
