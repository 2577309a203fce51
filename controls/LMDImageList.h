#pragma once

#include <QImage>
#include <QString>
#include <vector>

#include "raster/Bitmap.h"

class QPainter;

// One masked image list: images of one fixed size, each stored with a mask colour whose pixels are
// left out when the image is drawn. Used on its own for the 40 x 40 lamp list and as one named
// list of a TLMDImageList for the button faces.
class TMaskedImageList {
 public:
  // Throws std::invalid_argument unless both sizes are positive.
  TMaskedImageList(int width, int height, QString name = {});

  int Width() const { return width_; }
  int Height() const { return height_; }
  const QString& Name() const { return name_; }
  int Count() const { return static_cast<int>(images_.size()); }

  // Stores a copy of `image`; every pixel of colour `mask` is left out when drawn. Returns the new
  // image's index. Throws std::invalid_argument when the image is not of the list's size.
  int Add(const raster::Bitmap& image, raster::Pixel mask);

  // The stored copy and its masked form (ARGB, the mask colour fully transparent, every other
  // pixel opaque). Throw std::out_of_range for an index outside 0..Count()-1.
  const raster::Bitmap& Image(int index) const;
  const QImage& MaskedImage(int index) const;

  // Draws image `index` with its top-left pixel at (x, y): every pixel that is not of the image's
  // mask colour is set to exactly its colour, the others leave the destination unchanged. An
  // index outside the list draws nothing and answers false, so painting never throws.
  bool Draw(QPainter& painter, int x, int y, int index) const;

 private:
  struct Entry {
    raster::Bitmap bitmap;
    QImage masked;
  };
  const Entry& At(int index) const;

  int width_;
  int height_;
  QString name_;
  std::vector<Entry> images_;
};

// An image list holding several named masked lists, each with its own image size; list 0 of the
// main window's face list is "drawnButtons" with 150 x 40 images.
class TLMDImageList {
 public:
  // Appends an empty list and answers its index. Throws std::invalid_argument for a bad size.
  int AddList(const QString& name, int width, int height);
  int ListCount() const { return static_cast<int>(lists_.size()); }
  // Index of the first list of that name, or -1.
  int IndexOfList(const QString& name) const;

  // The list itself. Throws std::out_of_range for a list index outside 0..ListCount()-1.
  TMaskedImageList& List(int list);
  const TMaskedImageList& List(int list) const;

  // TMaskedImageList's operations on list `list`. Add, Image and MaskedImage throw for a list or
  // image outside (std::out_of_range) and for a wrong size (std::invalid_argument); Draw draws
  // nothing and answers false for either index outside.
  int Add(int list, const raster::Bitmap& image, raster::Pixel mask);
  const raster::Bitmap& Image(int list, int index) const;
  const QImage& MaskedImage(int list, int index) const;
  bool Draw(QPainter& painter, int x, int y, int list, int index) const;

 private:
  std::vector<TMaskedImageList> lists_;
};
