/*
 * Keeps each image beside a ready-made masked QImage, so the mask is applied once, on adding, and
 * drawing just paints the result. TLMDImageList holds several such lists and passes each image
 * call to the one its list index picks, which then checks the image index. A list must exist
 * through AddList before Add can fill it. Nothing is removed or reordered, so indexes stay valid.
 */
#include "controls/LMDImageList.h"

#include <QPainter>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/BitmapImage.h"

namespace {

std::string SizeText(int width, int height) {
  return std::to_string(width) + " x " + std::to_string(height);
}

}  // namespace

TMaskedImageList::TMaskedImageList(int width, int height, QString name)
    : width_(width), height_(height), name_(std::move(name)) {
  if (width <= 0 || height <= 0)
    throw std::invalid_argument("TMaskedImageList: image size " + SizeText(width, height) +
                                " is not positive");
}

int TMaskedImageList::Add(const raster::Bitmap& image, raster::Pixel mask) {
  if (image.Width() != width_ || image.Height() != height_)
    throw std::invalid_argument("TMaskedImageList \"" + name_.toStdString() + "\": image of " +
                                SizeText(image.Width(), image.Height()) + " added to a list of " +
                                SizeText(width_, height_));
  // Bits of `mask` outside kRgbMask are dropped, so masks that differ only there give the same
  // masked image.
  images_.push_back({image, ToMaskedQImage(image, mask & raster::kRgbMask)});
  return Count() - 1;
}

const TMaskedImageList::Entry& TMaskedImageList::At(int index) const {
  if (index < 0 || index >= Count())
    throw std::out_of_range("TMaskedImageList \"" + name_.toStdString() + "\": image index " +
                            std::to_string(index) + " outside 0.." + std::to_string(Count() - 1));
  return images_[static_cast<std::size_t>(index)];
}

// The reference points into the vector's storage: a later Add may reallocate it and leave the
// reference dangling.
const raster::Bitmap& TMaskedImageList::Image(int index) const { return At(index).bitmap; }

const QImage& TMaskedImageList::MaskedImage(int index) const { return At(index).masked; }

bool TMaskedImageList::Draw(QPainter& painter, int x, int y, int index) const {
  if (index < 0 || index >= Count()) return false;
  // Alpha is 0 or 255 only, so source-over either keeps the destination or copies the pixel.
  painter.drawImage(x, y, images_[static_cast<std::size_t>(index)].masked);
  return true;
}

int TLMDImageList::AddList(const QString& name, int width, int height) {
  // A bad size throws from the constructor, leaving the lists as they were. Growth may move them,
  // so references from List do not outlast this call.
  lists_.emplace_back(width, height, name);
  return ListCount() - 1;
}

int TLMDImageList::IndexOfList(const QString& name) const {
  // AddList accepts a name already in use; the later list is then reachable by its index alone.
  for (int i = 0; i < ListCount(); ++i)
    if (lists_[static_cast<std::size_t>(i)].Name() == name) return i;
  return -1;
}

const TMaskedImageList& TLMDImageList::List(int list) const {
  if (list < 0 || list >= ListCount())
    throw std::out_of_range("TLMDImageList: list index " + std::to_string(list) + " outside 0.." +
                            std::to_string(ListCount() - 1));
  return lists_[static_cast<std::size_t>(list)];
}

TMaskedImageList& TLMDImageList::List(int list) {
  // as_const picks the const overload, without which this would call itself; casting const away is
  // sound because this object is not const here.
  return const_cast<TMaskedImageList&>(std::as_const(*this).List(list));
}

int TLMDImageList::Add(int list, const raster::Bitmap& image, raster::Pixel mask) {
  return List(list).Add(image, mask);
}

const raster::Bitmap& TLMDImageList::Image(int list, int index) const {
  return List(list).Image(index);
}

const QImage& TLMDImageList::MaskedImage(int list, int index) const {
  return List(list).MaskedImage(index);
}

bool TLMDImageList::Draw(QPainter& painter, int x, int y, int list, int index) const {
  // Tested here because List would throw in the middle of painting.
  if (list < 0 || list >= ListCount()) return false;
  return lists_[static_cast<std::size_t>(list)].Draw(painter, x, y, index);
}
