// A component's design position, streamed as the pseudo-properties Left and Top: the component
// itself knows nothing of the filer, which reads and writes components.
#include "objects/Component.h"
#include "objects/Filer.h"

void TComponent::DefineProperties(TFiler& filer) {
  TPersistent::DefineProperties(filer);
  const qint16 left = qint16(design_info_ & 0xFFFF);
  const qint16 top = qint16((design_info_ >> 16) & 0xFFFF);
  filer.DefineProperty(
      "Left",
      [this](TReader& reader) {
        design_info_ =
            qint32((quint32(design_info_) & 0xFFFF0000u) | quint16(qint16(reader.ReadInteger())));
      },
      [left](TWriter& writer) { writer.WriteInteger(left); }, left != 0);
  filer.DefineProperty(
      "Top",
      [this](TReader& reader) {
        design_info_ = qint32((quint32(design_info_) & 0x0000FFFFu) |
                              (quint32(quint16(qint16(reader.ReadInteger()))) << 16));
      },
      [top](TWriter& writer) { writer.WriteInteger(top); }, top != 0);
}
