#include "docs/richtext/RichTextReader.h"

#include <QScrollBar>
#include <QStringList>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "docs/richtext/Cp1251.h"

namespace {

constexpr std::size_t kMaxGroupDepth = 256;
constexpr std::size_t kMaxWordLength = 32;  // longer control words are unknown ones
constexpr int kMaxFontNameLength = 128;
// Small enough that one more decimal step still fits in 64 bits, and that the result fits in an
// int with either sign.
constexpr std::int64_t kParameterLimit = 1'000'000'000;
constexpr int kMinHalfPoints = 2;  // 1 pt .. 1638 pt, the sizes a rich-text control accepts
constexpr int kMaxHalfPoints = 3276;
constexpr int kDefaultHalfPoints = 24;
constexpr int kMaxTwips = 31680;  // 22 inches
constexpr int kMaxUnicodeSkip = 16;
constexpr char16_t kReplacement = 0xFFFD;
constexpr char16_t kLineSeparator = 0x2028;

// Rounds to the nearest pixel on both sides of zero: 360 twips give 24, -284 give -19.
int TwipsToPixels(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

// ASCII only, whatever the locale, so a Cyrillic byte directly after a control word ends the word.
bool IsLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// Returns -1 for a byte that is not a hex digit; callers test for that before using the value.
int HexValue(unsigned char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The word is a view into the input bytes, not a copy, so a token must not outlive the data or a
// change to it.
struct Token {
  enum Kind { kEnd, kOpen, kClose, kWord, kSymbol, kByte };
  Kind kind = kEnd;
  std::string_view word;  // kWord: empty for an over-long (unknown) word
  bool hasParameter = false;
  int parameter = 0;
  unsigned char value = 0;  // kSymbol: the character after the backslash; kByte: the text byte

  static Token Of(Kind kind, unsigned char value = 0) {
    Token token;
    token.kind = kind;
    token.value = value;
    return token;
  }
};

// A place where the data is cut or broken and reading mends it: its offset and what it is.
struct Flaw {
  qsizetype pos = 0;
  const char* what = "";
};

// Splits the bytes into groups, control words and symbols, and text bytes (a \'hh escape is a
// text byte). Line breaks in the data are not text; "\" before one is \par. It keeps the first
// piece of data it found cut short.
class Tokenizer {
 public:
  explicit Tokenizer(const QByteArray& data) : data_(data) {}

  const std::optional<Flaw>& FirstFlaw() const { return flaw_; }
  qsizetype Pos() const { return pos_; }

  // Once the data is used up, each further call gives kEnd again.
  Token Next() {
    while (pos_ < data_.size()) {
      const unsigned char c = At(pos_++);
      switch (c) {
        case '{':
          return Token::Of(Token::kOpen);
        case '}':
          return Token::Of(Token::kClose);
        case '\r':
        case '\n':
          continue;
        case '\\':
          return Escape();
        default:
          return Byte(c);
      }
    }
    return Token::Of(Token::kEnd);
  }

  // Skips the data of a \binN, or whatever is left of it.
  void SkipBytes(int count) {
    if (count > data_.size() - pos_) Mend(pos_, "the \\bin data is cut short");
    if (count > 0) pos_ += std::min<qsizetype>(count, data_.size() - pos_);
  }

 private:
  unsigned char At(qsizetype i) const { return static_cast<unsigned char>(data_[i]); }

  void Mend(qsizetype pos, const char* what) {
    if (!flaw_) flaw_ = Flaw{pos, what};
  }

  static Token Byte(unsigned char c) { return Token::Of(Token::kByte, c); }
  static Token Symbol(unsigned char c) { return Token::Of(Token::kSymbol, c); }

  Token Escape() {
    if (pos_ >= data_.size()) {
      Mend(pos_ - 1, "the data ends in a backslash");
      return Token::Of(Token::kEnd);
    }
    const unsigned char c = At(pos_);
    if (IsLetter(c)) return Word();
    ++pos_;
    if (c == '\r' || c == '\n') {
      Token token = Token::Of(Token::kWord);
      token.word = "par";
      return token;
    }
    if (c != '\'') return Symbol(c);
    int value = 0;
    int digits = 0;
    while (digits < 2 && pos_ < data_.size() && HexValue(At(pos_)) >= 0) {
      value = value * 16 + HexValue(At(pos_++));
      ++digits;
    }
    // A truncated escape is dropped; the symbol \' itself means nothing.
    if (digits == 2) return Byte(static_cast<unsigned char>(value));
    Mend(pos_ - digits - 2, "a \\' escape without its two hex digits");
    return Symbol('\'');
  }

  Token Word() {
    Token token = Token::Of(Token::kWord);
    const qsizetype start = pos_;
    while (pos_ < data_.size() && IsLetter(At(pos_))) ++pos_;
    const auto length = static_cast<std::size_t>(pos_ - start);
    // An over-long word stays empty and so matches no known word, but its letters and its number
    // are still consumed and do not leak into the text.
    if (length <= kMaxWordLength) token.word = std::string_view(data_.constData() + start, length);
    // A minus belongs to the word only when a digit follows; otherwise it stays in the data as
    // text, as in \b-x.
    const bool negative = pos_ + 1 < data_.size() && At(pos_) == '-' && IsDigit(At(pos_ + 1));
    if (negative) ++pos_;
    if (pos_ < data_.size() && IsDigit(At(pos_))) {
      std::int64_t value = 0;
      while (pos_ < data_.size() && IsDigit(At(pos_))) {
        // Saturates at each step instead of stopping, so the remaining digits of a huge number are
        // consumed too.
        value = std::min(value * 10 + (At(pos_++) - '0'), kParameterLimit);
      }
      token.hasParameter = true;
      token.parameter = static_cast<int>(negative ? -value : value);
    }
    // Just one blank is taken: a second one after the word is text.
    if (pos_ < data_.size() && At(pos_) == ' ') ++pos_;  // the delimiter belongs to the word
    return token;
  }

  const QByteArray& data_;
  qsizetype pos_ = 0;
  std::optional<Flaw> flaw_;
};

// Where tokens go. The destination is part of the group state, so a font table or a skipped part
// ends with the brace that closes its group.
enum class Destination { kText, kFontTable, kSkip };
enum class FontKind { kOther, kSerif, kSans, kMono };

struct FontEntry {
  FontKind kind = FontKind::kOther;
  QString name;
  bool nameEnded = false;  // the ';' after the name was read
};

// Equality of this state decides whether a character joins the run being collected or starts a new
// one.
struct CharState {
  int font = -1;  // -1: the default font (\deff)
  int halfPoints = kDefaultHalfPoints;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const CharState&) const = default;
};

// Kept in twips and converted only when a block format is made, so rounding never adds up.
struct ParaState {
  int leftTwips = 0;
  int firstTwips = 0;
  int beforeTwips = 0;
  int afterTwips = 0;
};

// What a group saves and its closing brace restores.
struct GroupState {
  CharState chars;
  ParaState para;
  Destination destination = Destination::kText;
  int unicodeSkip = 1;
};

// Destinations that hold no text of the document.
bool IsSkippedDestination(std::string_view word) {
  static constexpr std::string_view kSkipped[] = {"colortbl",
                                                  "stylesheet",
                                                  "info",
                                                  "pict",
                                                  "object",
                                                  "header",
                                                  "headerl",
                                                  "headerr",
                                                  "headerf",
                                                  "footer",
                                                  "footerl",
                                                  "footerr",
                                                  "footerf",
                                                  "footnote",
                                                  "fldinst",
                                                  "listtable",
                                                  "listoverridetable",
                                                  "revtbl",
                                                  "filetbl",
                                                  "private",
                                                  "annotation",
                                                  "xe",
                                                  "tc"};
  // Only whole words match, in exact case.
  return std::find(std::begin(kSkipped), std::end(kSkipped), word) != std::end(kSkipped);
}

// Control words that stand for one character.
char16_t NamedCharacter(std::string_view word) {
  static constexpr struct {
    std::string_view word;
    char16_t character;
  } kNamed[] = {{"emdash", 0x2014},       {"endash", 0x2013},  {"bullet", 0x2022},
                {"lquote", 0x2018},       {"rquote", 0x2019},  {"ldblquote", 0x201C},
                {"rdblquote", 0x201D},    {"emspace", 0x2003}, {"enspace", 0x2002},
                {"line", kLineSeparator}, {"tab", u'\t'}};
  for (const auto& named : kNamed) {
    if (named.word == word) return named.character;
  }
  // Zero means that the word names no character; none of the entries has that value.
  return 0;
}

// A known kind wins over the name from the table; the second family is the fallback where the
// first is not installed.
QStringList Families(const FontEntry& font) {
  switch (font.kind) {
    case FontKind::kSerif:
      return {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")};
    case FontKind::kSans:
      return {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")};
    case FontKind::kMono:
      return {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")};
    case FontKind::kOther:
      break;
  }
  // An empty list tells CharFormat() to leave the family unset.
  const QString name = font.name.trimmed();
  return name.isEmpty() ? QStringList() : QStringList{name};
}

// Qt measures the text indent from the left margin, as \fi is measured from \li: \li360\fi-360
// gives a margin of 24 and an indent of -24, so the first line starts at 0.
QTextBlockFormat BlockFormat(const ParaState& para) {
  QTextBlockFormat format;
  format.setLeftMargin(TwipsToPixels(para.leftTwips));
  format.setTextIndent(TwipsToPixels(para.firstTwips));
  format.setTopMargin(TwipsToPixels(para.beforeTwips));
  format.setBottomMargin(TwipsToPixels(para.afterTwips));
  return format;
}

class Reader {
 public:
  // A strict reader stops at the first flaw it would otherwise mend.
  Reader(QTextCursor& cursor, const QByteArray& data, bool strict = false)
      : data_(data), tokens_(data), cursor_(cursor), strict_(strict) {}

  const std::optional<RichTextFault>& Fault() const { return fault_; }

  void ReadRichText() {
    bool open = true;
    while (open) {
      const Token token = tokens_.Next();
      if (strict_ && tokens_.FirstFlaw()) {
        Refuse(tokens_.FirstFlaw()->pos, QLatin1String(tokens_.FirstFlaw()->what));
        break;
      }
      switch (token.kind) {
        case Token::kEnd:
          open = false;
          if (strict_ && !groups_.empty())
            Refuse(LastTextPos(), QStringLiteral("the data ends inside the group opened on line %1")
                                      .arg(LineAt(groupStarts_.back())));
          break;
        case Token::kOpen:
          OpenGroup();
          break;
        case Token::kClose:
          open = CloseGroup();
          if (!open) RefuseTextAfterTheEnd();
          break;
        default:
          if (token.kind == Token::kWord && token.word == "bin") {
            tokens_.SkipBytes(token.parameter);
          } else if (fallbackLeft_ > 0) {
            --fallbackLeft_;  // the stand-in of the last \u
          } else if (state_.destination == Destination::kText) {
            Text(token);
          } else if (state_.destination == Destination::kFontTable) {
            FontTable(token);
          }
          break;
      }
      if (fault_) break;
    }
    Finish();
  }

  // Refuses data that is not rich text at all.
  void RefusePlainText() {
    Refuse(0, QStringLiteral("the data does not begin with {\\rtf: it is no rich text"));
  }

  // The whole data as lines of text in the view's own font.
  void ReadPlainText() {
    QString line;
    for (qsizetype i = 0; i < data_.size(); ++i) {
      const auto c = static_cast<unsigned char>(data_[i]);
      if (c == '\r' || c == '\n') {
        // CR LF is one line break, not two.
        if (c == '\r' && i + 1 < data_.size() && data_[i + 1] == '\n') ++i;
        cursor_.insertText(line);
        line.clear();
        // Data that ends in a line break therefore leaves an empty last block, unlike a final \par
        // in rich text.
        cursor_.insertBlock();
      } else if (c == '\t' || (c >= 0x20 && c != 0x7F)) {
        line.append(QChar(Cp1251ToUnicode(c)));
      }
    }
    cursor_.insertText(line);
  }

 private:
  void OpenGroup() {
    fallbackLeft_ = 0;
    if (groups_.size() < kMaxGroupDepth) {
      groups_.push_back(state_);
      if (strict_) groupStarts_.push_back(tokens_.Pos() - 1);
    } else {
      ++uncountedGroups_;
      Refuse(tokens_.Pos() - 1,
             QStringLiteral("groups are nested deeper than %1 levels").arg(kMaxGroupDepth));
    }
  }

  // Returns false when the outermost group has closed.
  bool CloseGroup() {
    fallbackLeft_ = 0;
    if (uncountedGroups_ > 0) {
      --uncountedGroups_;
      return true;
    }
    if (groups_.empty()) return false;
    state_ = groups_.back();
    groups_.pop_back();
    if (strict_) groupStarts_.pop_back();
    return !groups_.empty();
  }

  // ---- Strict reading ----

  void Refuse(qsizetype pos, const QString& what) {
    if (strict_ && !fault_) fault_ = RichTextFault{LineAt(pos), what};
  }

  // The line of the byte at `pos`, from 1.
  int LineAt(qsizetype pos) const {
    const qsizetype end = std::clamp<qsizetype>(pos, 0, data_.size());
    return 1 + static_cast<int>(std::count(data_.constBegin(), data_.constBegin() + end, '\n'));
  }

  // Where the data's last text is: the end, before the line breaks and blanks that close it.
  qsizetype LastTextPos() const {
    qsizetype pos = data_.size();
    while (pos > 0 && IsBlank(static_cast<unsigned char>(data_[pos - 1]))) --pos;
    return std::max<qsizetype>(pos - 1, 0);
  }

  static bool IsBlank(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == 0;
  }

  // After the outermost group has closed, only blanks may follow: anything else means a brace
  // closed it early.
  void RefuseTextAfterTheEnd() {
    if (!strict_) return;
    for (qsizetype pos = tokens_.Pos(); pos < data_.size(); ++pos)
      if (!IsBlank(static_cast<unsigned char>(data_[pos]))) {
        Refuse(pos, QStringLiteral("text after the brace that closes the outermost group "
                                   "(opened on line 1): the braces do not balance"));
        return;
      }
  }

  void Text(const Token& token) {
    switch (token.kind) {
      case Token::kByte:
        AppendByte(token.value);
        break;
      case Token::kSymbol:
        TextSymbol(token.value);
        break;
      case Token::kWord:
        TextWord(token);
        break;
      default:
        break;
    }
  }

  void TextSymbol(unsigned char symbol) {
    switch (symbol) {
      case '\\':
      case '{':
      case '}':
        Append(symbol);
        break;
      case '~':
        Append(0x00A0);
        break;
      case '_':
        Append(0x2011);
        break;
      case '*':
        // Skips the rest of the group even when the word that follows is a known one.
        state_.destination = Destination::kSkip;
        break;
      default:  // \- (optional hyphen) and the rest show nothing
        break;
    }
  }

  void TextWord(const Token& token) {
    const std::string_view word = token.word;
    const int p = token.parameter;
    // A switch without a number is on: \b and \b1 turn bold on, \b0 turns it off.
    const bool on = !token.hasParameter || p != 0;
    CharState& chars = state_.chars;
    ParaState& para = state_.para;
    if (word == "par") {
      Paragraph();
    } else if (const char16_t named = NamedCharacter(word)) {
      // Taken through Append() like ordinary text, so a line break or a tab stays inside the
      // current block.
      Append(named);
    } else if (word == "b") {
      chars.bold = on;
    } else if (word == "i") {
      chars.italic = on;
    } else if (word == "ul") {
      chars.underline = on;
    } else if (word == "ulnone") {
      chars.underline = false;
    } else if (word == "fs") {
      // \fs25 is 12.5 pt, \fs0 is raised to the minimum, and \fs without a number means 12 pt.
      chars.halfPoints =
          token.hasParameter ? std::clamp(p, kMinHalfPoints, kMaxHalfPoints) : kDefaultHalfPoints;
    } else if (word == "f") {
      // The number is not checked against the font table here; CharFormat() handles an unknown
      // one.
      if (token.hasParameter && p >= 0) chars.font = p;
    } else if (word == "plain") {
      // Also sets the font back to -1, and so to the default font.
      chars = CharState{};
    } else if (word == "pard") {
      para = ParaState{};
    } else if (word == "li") {
      // The parameter is 0 when it is missing, so \li alone removes the indent; the other
      // paragraph words work the same way.
      para.leftTwips = std::clamp(p, -kMaxTwips, kMaxTwips);
    } else if (word == "fi") {
      para.firstTwips = std::clamp(p, -kMaxTwips, kMaxTwips);
    } else if (word == "sb") {
      para.beforeTwips = std::clamp(p, 0, kMaxTwips);
    } else if (word == "sa") {
      para.afterTwips = std::clamp(p, 0, kMaxTwips);
    } else if (word == "u") {
      Unicode(p);
    } else if (word == "uc") {
      state_.unicodeSkip = std::clamp(p, 0, kMaxUnicodeSkip);
    } else if (word == "deff") {
      if (token.hasParameter && p >= 0) defaultFont_ = p;
    } else if (word == "fonttbl") {
      state_.destination = Destination::kFontTable;
      // Bytes before the first \f of this table must not be added to a font of an earlier table.
      currentFont_ = nullptr;
    } else if (IsSkippedDestination(word)) {
      state_.destination = Destination::kSkip;
    }
  }

  // Each \f starts an entry, so entries work with or without braces of their own.
  void FontTable(const Token& token) {
    if (token.kind == Token::kSymbol && token.value == '*') {
      // Skips a nested group such as {\*\panose ...}; its closing brace brings back the font
      // table, with the same current font.
      state_.destination = Destination::kSkip;
    } else if (token.kind == Token::kWord) {
      const std::string_view word = token.word;
      if (word == "f") {
        // A repeated number starts its entry afresh. The pointer stays valid as more fonts are
        // added, because std::map does not move its elements.
        currentFont_ = token.hasParameter && token.parameter >= 0
                           ? &(fonts_[token.parameter] = FontEntry{})
                           : nullptr;
      } else if (currentFont_ == nullptr) {
        return;
      } else if (word == "froman") {
        currentFont_->kind = FontKind::kSerif;
      } else if (word == "fswiss") {
        currentFont_->kind = FontKind::kSans;
      } else if (word == "fmodern") {
        currentFont_->kind = FontKind::kMono;
      } else if (word == "fnil" || word == "fscript" || word == "fdecor" || word == "ftech" ||
                 word == "fbidi") {
        currentFont_->kind = FontKind::kOther;
      }
      // \fcharset and the rest change nothing: text is read in code page 1251 throughout.
    } else if (token.kind == Token::kByte && currentFont_ != nullptr && !currentFont_->nameEnded) {
      if (token.value == ';') {
        // Later bytes are ignored until the next \f, so nothing after the semicolon gets into the
        // name.
        currentFont_->nameEnded = true;
      } else if (currentFont_->name.size() < kMaxFontNameLength && token.value >= 0x20) {
        currentFont_->name.append(QChar(Cp1251ToUnicode(token.value)));
      }
    }
  }

  void Unicode(int parameter) {
    // RTF writes units above 32767 as negative numbers: -3844 becomes 61692. Both 70000 and -70000
    // end up outside 16 bits and give the replacement character.
    const int unit = parameter < 0 ? parameter + 0x10000 : parameter;
    Append(unit >= 0 && unit <= 0xFFFF ? static_cast<char16_t>(unit) : kReplacement);
    // Uses the count of the current group; the main loop then drops that many tokens, or fewer if
    // a brace comes first.
    fallbackLeft_ = state_.unicodeSkip;
  }

  void AppendByte(unsigned char byte) {
    if (byte == '\t') {
      Append(u'\t');
    } else if (byte >= 0x20 && byte != 0x7F) {
      Append(Cp1251ToUnicode(byte));
    }
  }

  // Adds one UTF-16 unit in the current character format. A surrogate is kept only as half of a
  // pair; control characters other than the tab are dropped.
  void Append(char16_t unit) {
    if (QChar::isLowSurrogate(unit)) {
      if (highSurrogate_ == 0) {
        Put(kReplacement);
      } else {
        Put(std::exchange(highSurrogate_, 0));
        Put(unit);
      }
      return;
    }
    if (highSurrogate_ != 0) {
      highSurrogate_ = 0;
      // The held half found no partner, so it is replaced before the new unit is handled.
      Put(kReplacement);
    }
    if (QChar::isHighSurrogate(unit)) {
      highSurrogate_ = unit;
    } else if (unit >= 0x20 || unit == u'\t') {
      Put(unit);
    }
  }

  // Order matters: the pending block is opened first, and the old run is flushed before textChars_
  // changes, since FlushText() formats the run with it.
  void Put(char16_t unit) {
    OpenPendingBlock();
    if (!text_.isEmpty() && !(textChars_ == state_.chars)) FlushText();
    textChars_ = state_.chars;
    text_.append(QChar(unit));
    // Finish() needs this, because the closing brace of the group may already have restored
    // another paragraph format by then.
    lastPara_ = state_.para;
  }

  void OpenPendingBlock() {
    if (!blockPending_) return;
    FlushText();
    // This format is provisional: the \par that ends the block, or Finish(), sets the final one.
    cursor_.insertBlock(BlockFormat(state_.para), CharFormat(state_.chars));
    blockPending_ = false;
  }

  void FlushText() {
    if (text_.isEmpty()) return;
    // The font number is resolved here, against the font table as it stands at this moment.
    cursor_.insertText(text_, CharFormat(textChars_));
    text_.clear();
  }

  // Ends the current block with the paragraph format now in force. The next block is opened only
  // when something follows, so a \par at the very end adds no empty block.
  void Paragraph() {
    DropHighSurrogate();
    // Makes an empty paragraph out of a second \par in a row: A\par\par B gives the blocks A,
    // empty and B.
    OpenPendingBlock();
    FlushText();
    // The format in force at the \par applies to the whole block, even if it was changed after the
    // text began.
    cursor_.setBlockFormat(BlockFormat(state_.para));
    // Gives an empty paragraph the current font and size, so that its height matches.
    cursor_.setBlockCharFormat(CharFormat(state_.chars));
    blockPending_ = true;
  }

  void Finish() {
    DropHighSurrogate();
    FlushText();
    // Text without a closing \par still needs its paragraph format. When a block is pending, the
    // last \par has already formatted the last block.
    if (!blockPending_) cursor_.setBlockFormat(BlockFormat(lastPara_));
  }

  // Called where no partner can follow any more, so a half never joins a unit of the next
  // paragraph.
  void DropHighSurrogate() {
    if (highSurrogate_ != 0) {
      highSurrogate_ = 0;
      Put(kReplacement);
    }
  }

  QTextCharFormat CharFormat(const CharState& chars) const {
    QTextCharFormat format;
    // A number missing from the table leaves the family unset and so keeps the document's own.
    const auto font = fonts_.find(chars.font >= 0 ? chars.font : defaultFont_);
    if (font != fonts_.end()) {
      const QStringList families = Families(font->second);
      if (!families.isEmpty()) format.setFontFamilies(families);
    }
    format.setFontPointSize(chars.halfPoints / 2.0);
    format.setFontWeight(chars.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(chars.italic);
    format.setFontUnderline(chars.underline);
    return format;
  }

  const QByteArray& data_;
  Tokenizer tokens_;
  QTextCursor& cursor_;
  const bool strict_;
  std::optional<RichTextFault> fault_;
  std::vector<qsizetype> groupStarts_;  // strict: where each open group's brace is

  // Formats and destination in force now; groups_ holds the states to return to.
  GroupState state_;
  std::vector<GroupState> groups_;
  int uncountedGroups_ = 0;  // braces opened beyond kMaxGroupDepth
  int fallbackLeft_ = 0;     // characters after a \u still to skip

  std::map<int, FontEntry> fonts_;
  // Points into fonts_, or is null while no entry is being read.
  FontEntry* currentFont_ = nullptr;
  int defaultFont_ = 0;

  QString text_;  // text not yet inserted, all in textChars_
  CharState textChars_;
  ParaState lastPara_;  // paragraph format when the last character was added
  // A \par was read, but the block after it is not opened yet.
  bool blockPending_ = false;
  // The first half of a pair waiting for the second; 0 when there is none.
  char16_t highSurrogate_ = 0;
};

std::optional<RichTextFault> Load(QTextDocument& document, const QByteArray& rtf, bool strict) {
  const bool undo = document.isUndoRedoEnabled();
  document.setUndoRedoEnabled(false);
  document.clear();
  // One edit block for the whole load: the document is laid out once at its end. Without it
  // every inserted run has the cursor measure its position in the block again, which lays out
  // the whole block each time: quadratic in the runs of one paragraph.
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  Reader reader(cursor, rtf, strict);
  if (rtf.startsWith("{\\rtf")) {
    reader.ReadRichText();
  } else if (strict) {
    reader.RefusePlainText();
  } else {
    reader.ReadPlainText();
  }
  cursor.endEditBlock();
  document.setUndoRedoEnabled(undo);
  return reader.Fault();
}

}  // namespace

void LoadRichText(QTextDocument& document, const QByteArray& rtf) { Load(document, rtf, false); }

std::optional<RichTextFault> LoadRichTextStrictly(QTextDocument& document, const QByteArray& rtf) {
  return Load(document, rtf, true);
}

void LoadRichText(QTextEdit& view, const QByteArray& rtf) {
  LoadRichText(*view.document(), rtf);
  view.moveCursor(QTextCursor::Start);
  // The scroll bars are set after the cursor has moved, since moving it may scroll the view.
  view.verticalScrollBar()->setValue(0);
  view.horizontalScrollBar()->setValue(0);
}
