#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <initializer_list>

class QPainter;

// One copy of a caption: its colour and how far it is moved from the caption's box.
struct TTextPass {
  QPoint offset;
  QColor colour;
};

// Draws `text` in the painter's font without antialiasing, so that every text pixel has exactly
// its pass's colour: for each pass in order as QPainter::drawText(box.translated(offset), flags,
// text) would, nothing outside `area`. The passes go into a 32-bit layer over `area` that is then
// copied onto the painter's device: onto a 16-bit (RGB565) surface Qt 6.4 writes 1-bit glyphs
// with the wrong row stride, at half height and repeated along the rows. On every other surface
// the pixels are those of drawing directly.
void DrawAliasedText(QPainter& painter, const QRect& area, const QRect& box, int flags,
                     const QString& text, std::initializer_list<TTextPass> passes);
