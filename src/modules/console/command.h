#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/color.h"
#include "engine/core/strings.h"

namespace OtherModules::CommandSystem {

class BaseCommand {
public:
    /// `format` is the usage text, such as "help <id_command>".
    BaseCommand(std::string id, std::string description, std::string format)
        : id(std::move(id)), description(std::move(description)), format(std::move(format)) {}
    virtual ~BaseCommand() = default;

    const std::string& Id() const { return id; }
    const std::string& Description() const { return description; }
    const std::string& Format() const { return format; }
    /// Its line of help. Each part starts at its percentage of the line, and is left out when that is not above 0.
    std::string ToString(Engine::Color color, int idFieldPos, int descFieldPos, int formatFieldPos) const;

    virtual int GetParamNumber() const = 0;
    /// Runs when every one of its `GetParamNumber()` words parses, and tells whether they did.
    virtual bool TryInvoke(std::span<const std::string_view> words) const = 0;

private:
    std::string id;
    std::string description;
    std::string format;
};

/// A command with up to three arguments. With a type other than int, float or string it is listed but never runs.
template <class... Args>
requires(sizeof...(Args) <= 3) class Command : public BaseCommand {
public:
    Command(std::string id, std::string description, std::string format,
            std::type_identity_t<std::function<void(Args...)>> callback)
        : BaseCommand(std::move(id), std::move(description), std::move(format)), command(std::move(callback)) {}

    void Invoke(Args... args) const {
        if (command) command(std::move(args)...);
    }

    int GetParamNumber() const override { return sizeof...(Args); }
    bool TryInvoke(std::span<const std::string_view> words) const override {
        [[maybe_unused]] auto word = words.begin();
        const auto invokeIfParsed = [this](const std::optional<Args>&... parsed) {
            if (!(parsed && ...)) return false;
            Invoke(*parsed...);
            return true;
        };
        // Braces evaluate from left to right.
        return std::apply(invokeIfParsed, std::tuple<std::optional<Args>...>{Parse<Args>(*word++)...});
    }

private:
    template <class T>
    static std::optional<T> Parse([[maybe_unused]] std::string_view word) {
        if constexpr (std::is_same_v<T, std::string>) return std::string(word);
        if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>) return Engine::Strings::Parse<T>(word);
        return std::nullopt;
    }

    std::function<void(Args...)> command;
};

}  // namespace OtherModules::CommandSystem
