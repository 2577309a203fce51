#pragma once

#include <array>

#include "logic/OperationKind.h"
#include "logic/ShapeKind.h"
#include "logic/Translatable.h"

// The names and captions the trainer shows in more than one place: on its buttons, in the hints,
// in the help dialog's title and in what a screen reader speaks. Each is written here once, in
// Russian; the front end shows it in the trainer's language.
namespace figuron {

// clang-format off

// The program's name: the main window's and the application's title, the about box's big label.
inline constexpr TText kProgramName = FIGURON_TRANSLATE_NOOP("Names", "Фигурон");

// Names of the primitives, ShapeKind 1..5 at indexes 0..4: the hints and the shape buttons'
// screen-reader names.
inline constexpr std::array<TText, kShapeKinds.size()> ShapeNames{
    FIGURON_TRANSLATE_NOOP("Names", "квадрат"),
    FIGURON_TRANSLATE_NOOP("Names", "круг"),
    FIGURON_TRANSLATE_NOOP("Names", "треугольник"),
    FIGURON_TRANSLATE_NOOP("Names", "крест"),
    FIGURON_TRANSLATE_NOOP("Names", "звезда"),
};

// Names of the operations, OperationKind 1..4 at indexes 0..3: the operation buttons' captions,
// the hints and the screen-reader names.
inline constexpr std::array<TText, kOperationKinds.size()> OperationNames{
    FIGURON_TRANSLATE_NOOP("Names", "ИЛИ"),
    FIGURON_TRANSLATE_NOOP("Names", "И"),
    FIGURON_TRANSLATE_NOOP("Names", "НЕ"),
    FIGURON_TRANSLATE_NOOP("Names", "ИСКЛЮЧАЮЩЕЕ ИЛИ"),
};

// The big buttons of the right-hand panel, and the menu items that do the same. The hint
// button's caption is also the hint dialog's title.
inline constexpr TText kHintCaption  = FIGURON_TRANSLATE_NOOP("Names", "Подсказка");
inline constexpr TText kStartCaption = FIGURON_TRANSLATE_NOOP("Names", "Начать игру");
inline constexpr TText kClearCaption = FIGURON_TRANSLATE_NOOP("Names", "Очистить");
inline constexpr TText kReadyCaption = FIGURON_TRANSLATE_NOOP("Names", "Готово");

// The sound switch of the settings menu, on and off.
inline constexpr TText kSoundOnCaption  = FIGURON_TRANSLATE_NOOP("Names", "Звук включен");
inline constexpr TText kSoundOffCaption = FIGURON_TRANSLATE_NOOP("Names", "Звук выключен");

// The mode text under the hint button.
inline constexpr TText kFreeModeText   = FIGURON_TRANSLATE_NOOP("Names", "Свободный режим");
inline constexpr TText kSeriesModeText =
    FIGURON_TRANSLATE_NOOP("Names", "Построй рисунок по образцу");

// A page of the help dialog as the window opens it: the dialog's title and the page's index.
struct HelpPage {
  TText caption;
  int index;
};
// "Справка" (F1), on entering free mode, and the menu item of the page's name.
inline constexpr HelpPage kReferenceHelp{
    FIGURON_TRANSLATE_NOOP("Names", "Справочная информация"), 0};
inline constexpr HelpPage kFreeModeHelp{kFreeModeText, 1};
inline constexpr HelpPage kMethodsHelp{
    FIGURON_TRANSLATE_NOOP("Names", "Методические указания"), 2};

// clang-format on

// The name of a shape or operation kind; an empty text for a kind that is none.
constexpr TText ShapeName(ShapeKind kind) {
  return IsShape(kind) ? ShapeNames[kind - skSquare] : TText{"Names", ""};
}
constexpr TText OperationName(OperationKind kind) {
  return IsOperation(kind) ? OperationNames[kind - okOr] : TText{"Names", ""};
}

}  // namespace figuron
