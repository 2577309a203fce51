#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Resources of the program's own file, looked up the way the program asks for them: by type
// ("BITMAP", "SOUND") and name ("Test23", "Sound2"), both without regard to case. The bytes are
// the file as embedded: a BMP file for a bitmap, a RIFF WAVE file for a sound.
//
// A name is ASCII letters and digits only; anything else (empty, dots, slashes, spaces) finds
// nothing, as does an unknown type or name.
std::optional<QByteArray> FindResource(const QString& type, const QString& name);
