/*
 * Turns the dotted application version into one comparable number and picks the migration steps
 * that a save with a given number still needs.
 */
#include "modules/saveload/local_save_load_configuration.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/app/app.h"
#include "engine/core/strings.h"

namespace Zeltor::OtherModules::LocalSaveLoad {

int LocalSaveLoadConfiguration::SaveVersion() {
    const std::string& text = Engine::App::Version();
    std::int64_t version = 0;
    for (const std::string_view part : Engine::Strings::Split(text, ".")) {
        const int number = Engine::Strings::Parse<int>(part).value_or(-1);
        // The range is checked after each part, so the 64-bit value cannot overflow: 2148.0.0 goes
        // through 2148 and 2148000 to 2148000000, which is above the `int` limit and throws.
        version = version * 1000 + number;
        if (number < 0 || version > std::numeric_limits<int>::max()) {
            throw std::invalid_argument("The application version \"" + text + "\" does not give a data version");
        }
    }
    return static_cast<int>(version);
}

std::vector<PipelineLocalStepConfig> LocalSaveLoadConfiguration::GetNextLocalSaveSteps(int preVersion) const {
    std::vector<PipelineLocalStepConfig> steps = localStepConfigs;
    std::erase_if(steps, [preVersion](const auto& step) { return step.version <= preVersion; });
    // Stable, so steps that share a version keep their configured order.
    std::ranges::stable_sort(steps, {}, &PipelineLocalStepConfig::version);
    return steps;
}

}  // namespace Zeltor::OtherModules::LocalSaveLoad
