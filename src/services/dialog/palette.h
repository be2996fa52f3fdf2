#pragma once

#include "engine/core/color.h"

/// The game's colours, for what outside services show over it.
namespace Services::Palette {

constexpr auto kPaper = Engine::Color::Rgb(0xfff6e5);
constexpr auto kPanel = Engine::Color::Rgb(0xf6e3c1);
constexpr auto kCardEdge = Engine::Color::Rgb(0xe3cfae);
constexpr auto kInk = Engine::Color::Rgb(0x4a3426);
constexpr auto kSoftInk = Engine::Color::Rgb(0x7a6352);
constexpr auto kAction = Engine::Color::Rgb(0x12857c);
constexpr auto kReward = Engine::Color::Rgb(0xc94f08);
constexpr auto kProgress = Engine::Color::Rgb(0xf7b731);
constexpr auto kBackdrop = Engine::Color::Rgb(0x2b1d12, 0.7F);

}  // namespace Services::Palette
