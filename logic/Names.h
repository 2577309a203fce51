#pragma once

#include <array>
#include <string_view>

#include "logic/OperationKind.h"
#include "logic/ShapeKind.h"

// The names and captions the trainer shows in more than one place: on its buttons, in the hints,
// in the help dialog's title and in what a screen reader speaks. Each is written here once.
namespace figuron {

// clang-format off

// Names of the primitives, ShapeKind 1..5 at indexes 0..4: the hints and the shape buttons'
// screen-reader names.
inline constexpr std::array<std::string_view, kShapeKinds.size()> ShapeNames{
    "квадрат",
    "круг",
    "треугольник",
    "крест",
    "звезда",
};

// Names of the operations, OperationKind 1..4 at indexes 0..3: the operation buttons' captions,
// the hints and the screen-reader names.
inline constexpr std::array<std::string_view, kOperationKinds.size()> OperationNames{
    "ИЛИ",
    "И",
    "НЕ",
    "ИСКЛЮЧАЮЩЕЕ ИЛИ",
};

// The big buttons of the right-hand panel, and the menu items that do the same.
inline constexpr std::string_view kHintCaption  = "Подсказка";    // also the hint dialog's title
inline constexpr std::string_view kStartCaption = "Начать игру";
inline constexpr std::string_view kClearCaption = "Очистить";
inline constexpr std::string_view kReadyCaption = "Готово";

// The sound switch of the settings menu, on and off.
inline constexpr std::string_view kSoundOnCaption  = "Звук включен";
inline constexpr std::string_view kSoundOffCaption = "Звук выключен";

// The mode text under the hint button.
inline constexpr std::string_view kFreeModeText   = "Свободный режим";
inline constexpr std::string_view kSeriesModeText = "Построй рисунок по образцу";

// A page of the help dialog as the window opens it: the dialog's title and the page's index.
struct HelpPage {
  std::string_view caption;
  int index;
};
inline constexpr HelpPage kReferenceHelp{"Справочная информация", 0};  // "Справка" (F1)
inline constexpr HelpPage kFreeModeHelp {kFreeModeText,           1};  // on entering free mode
inline constexpr HelpPage kMethodsHelp  {"Методические указания", 2};  // the menu item of that name

// clang-format on

// The name of a shape or operation kind; empty for a kind that is none.
constexpr std::string_view ShapeName(ShapeKind kind) {
  return IsShape(kind) ? ShapeNames[kind - skSquare] : std::string_view{};
}
constexpr std::string_view OperationName(OperationKind kind) {
  return IsOperation(kind) ? OperationNames[kind - okOr] : std::string_view{};
}

}  // namespace figuron
