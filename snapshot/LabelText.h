#pragma once

#include <QString>
#include <string>

// How strip names travel between the labels and a snapshot file.
namespace snapshot {

// The longest name a file gives back, in bytes of UTF-8.
inline constexpr int kMaxLabelBytes = 63;

// The caption as the file stores it: UTF-8, with carriage returns and line feeds as spaces so that no name
// can end its line and add keys or sections. Written whole, however long.
std::string LabelForFile(const QString& caption);

// A stored name as a label shows it: UTF-8, or Windows-1252 when the bytes are not valid UTF-8 (a file from
// an older Windows system), cut to kMaxLabelBytes at a character boundary.
QString LabelFromFile(const std::string& stored);

} // namespace snapshot
