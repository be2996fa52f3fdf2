#include "modules/tutorial/tutorial_config.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "modules/tutorial/step_kinds.h"

namespace Zeltor::OtherModules::Tutorial {
namespace {

using Engine::Json;

// A member that the document leaves out keeps its default.

template <class T>
void ReadMember(const Json& document, const char* name, T& field) {
    field = document.value(name, field);
}

void ReadMember(const Json& document, const char* name, Engine::Vec2& field) {
    const auto [x, y] = document.value(name, std::array{field.x, field.y});
    field = {x, y};
}

void ReadMember(const Json& document, const char* name, Engine::Color& field) {
    const auto [r, g, b, a] = document.value(name, std::array{field.r, field.g, field.b, field.a});
    field = {r, g, b, a};
}

void ReadMember(const Json& document, const char* name, Tutorials& field) {
    for (const Json& entry : document.value(name, Json::array()))
        field.emplace_back(std::make_shared<TutorialData>())->Read(entry);
}

std::shared_ptr<TutorialStep> MakeStep(const std::string& type) {
    if (type == "FocusButtonStep") return std::make_shared<FocusButtonStep>();
    if (type == "TapScreenStep") return std::make_shared<TapScreenStep>();
    throw std::invalid_argument(type + " is no kind of tutorial step");
}

}  // namespace

void TutorialConfig::Init(Engine::Action onCompleted) {
    for (const auto& tutorial : AllTutorials()) tutorial->Init();
    if (onCompleted) onCompleted();
}

void TutorialConfig::Read(const Json& document) {
    ReadMember(document, "tutorialDatas", tutorialDatas);
    ReadMember(document, "extraTutorialDatas", extraTutorialDatas);
    ReadMember(document, "endTutorialKeys", endTutorialKeys);
    ReadMember(document, "enableLog", enableLog);
    ReadMember(document, "enableTutorial", enableTutorial);
    ReadMember(document, "enableSkipAll", enableSkipAll);
}

void TutorialData::Read(const Json& document) {
    document.at("Key").get_to(Key);
    ReadMember(document, "KeyName", KeyName);
    ReadMember(document, "NeedDoneKeys", NeedDoneKeys);
    ReadMember(document, "NotShowWhenDoneKeys", NotShowWhenDoneKeys);
    ReadMember(document, "SaveAtStep", SaveAtStep);
    ReadMember(document, "AutoNextStep", AutoNextStep);
    ReadMember(document, "IsActive", IsActive);
    for (const Json& entry : document.at("steps")) steps.emplace_back(MakeStep(entry.at("type")))->Read(entry);
}

void TutorialStep::Read(const Json& document) {
    ReadMember(document, "DelayShow", DelayShow);
    ReadMember(document, "CanSkip", CanSkip);
    ReadMember(document, "IsShowTextBox", IsShowTextBox);
    ReadMember(document, "DescriptionKey", DescriptionKey);
    ReadMember(document, "UseCustomTextBoxPosition", UseCustomTextBoxPosition);
    ReadMember(document, "TextBoxPosition", TextBoxPosition);
    ReadMember(document, "MinAnchor", MinAnchor);
    ReadMember(document, "MaxAnchor", MaxAnchor);
    ReadMember(document, "IsHideImmediate", IsHideImmediate);
    ReadMember(document, "IsShowBg", IsShowBg);
    ReadMember(document, "BgColor", BgColor);
}

void FocusButtonStep::Read(const Json& document) {
    TutorialStep::Read(document);
    ReadMember(document, "useManualEndStep", useManualEndStep);
}

}  // namespace Zeltor::OtherModules::Tutorial
