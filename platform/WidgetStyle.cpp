#include "platform/WidgetStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPointer>
#include <QProxyStyle>

namespace {

// A standard icon of a style, fetched from the style the first time it is drawn or measured.
class TDeferredIconEngine final : public QIconEngine {
 public:
  TDeferredIconEngine(QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return Icon().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  QIconEngine* clone() const override { return new TDeferredIconEngine(*this); }
  // Not null before it is loaded: the style has the icon.
  bool isNull() override { return false; }

 private:
  const QIcon& Icon() {
    if (!loaded_ && style_) icon_ = style_->standardIcon(which_);
    loaded_ = true;
    return icon_;
  }

  QPointer<QStyle> style_;
  QStyle::StandardPixmap which_;
  QIcon icon_;
  bool loaded_ = false;
};

class TWidgetStyle final : public QProxyStyle {
 public:
  // Takes over `desktop`, the style Qt made for the desktop.
  explicit TWidgetStyle(QStyle* desktop) : QProxyStyle(desktop) {}

  QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                     const QWidget* widget) const override {
    if (which == SP_ToolBarHorizontalExtensionButton && option == nullptr)
      return QIcon(new TDeferredIconEngine(baseStyle(), which));
    return QProxyStyle::standardIcon(which, option, widget);
  }
};

}  // namespace

void InstallWidgetStyle() { QApplication::setStyle(new TWidgetStyle(QApplication::style())); }
