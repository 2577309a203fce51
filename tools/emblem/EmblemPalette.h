#pragma once

#include "raster/Bitmap.h"

// The colours of the about box's emblem and of the application icon. The emblem uses only the
// colours listed in kEmblemPalette, lime only for its background; the icon uses only the classic
// 16-colour VGA palette.
namespace emblem {

using raster::Rgb;

// The emblem's background: transparent when the emblem is shown (its bottom-left pixel).
inline constexpr raster::Pixel kLime = Rgb(0, 255, 0);

inline constexpr raster::Pixel kInk = Rgb(20, 30, 90);            // outlines and title lines
inline constexpr raster::Pixel kCover = Rgb(230, 70, 60);         // the book's cover
inline constexpr raster::Pixel kSpine = Rgb(170, 40, 40);         // the book's spine
inline constexpr raster::Pixel kPaper = Rgb(255, 251, 240);       // pages and title plate
inline constexpr raster::Pixel kPageEdge = Rgb(200, 196, 186);    // lines on the pages' edge
inline constexpr raster::Pixel kShapeBlue = Rgb(0, 0, 255);       // the pupil's shapes
inline constexpr raster::Pixel kDiscSilver = Rgb(200, 204, 214);  // the compact disc
inline constexpr raster::Pixel kDiscRim = Rgb(110, 110, 125);     // the disc's edges
inline constexpr raster::Pixel kSheenCyan = Rgb(160, 225, 255);   // rainbow sheen on the disc
inline constexpr raster::Pixel kSheenYellow = Rgb(255, 236, 140);
inline constexpr raster::Pixel kSheenPink = Rgb(255, 190, 220);
inline constexpr raster::Pixel kHub = Rgb(255, 255, 255);   // the disc's clear hub
inline constexpr raster::Pixel kHole = Rgb(212, 208, 200);  // the hole, in the face colour

inline constexpr raster::Pixel kEmblemPalette[] = {
    kLime,       kInk,     kCover,     kSpine,       kPaper,     kPageEdge, kShapeBlue,
    kDiscSilver, kDiscRim, kSheenCyan, kSheenYellow, kSheenPink, kHub,      kHole};

// The classic VGA palette in index order 0..15, as a 4-bit icon stores it.
inline constexpr raster::Pixel kVgaPalette[16] = {
    Rgb(0, 0, 0),       Rgb(128, 0, 0),   Rgb(0, 128, 0),   Rgb(128, 128, 0),
    Rgb(0, 0, 128),     Rgb(128, 0, 128), Rgb(0, 128, 128), Rgb(192, 192, 192),
    Rgb(128, 128, 128), Rgb(255, 0, 0),   Rgb(0, 255, 0),   Rgb(255, 255, 0),
    Rgb(0, 0, 255),     Rgb(255, 0, 255), Rgb(0, 255, 255), Rgb(255, 255, 255)};

// The icon's background, transparent in the icon: its bottom-left pixel.
inline constexpr raster::Pixel kIconKey = Rgb(255, 0, 255);

}  // namespace emblem
