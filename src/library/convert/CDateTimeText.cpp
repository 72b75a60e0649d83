// Pattern formatting and exact parsing of CDateTime.
#include "library/convert/CDateTimeText.h"

#include "library/value/CClock.h"

namespace Assets::Scripts::CUtility {

namespace {

// Turns dates into text and back by walking a pattern from left to right, one token at a time.
// nextToken splits the pattern for both formatTo and parseExact, so a field is recognised the same
// way in both directions. parseExact collects the numbers in an array, fills in missing date
// fields and returns what CDateTime::create makes of them, with no range check of its own. The
// order of the Field values matters: Year to Millisecond, 0 to 6, index that array, and Literal
// comes last because it has no slot.
enum class Field { Year, Month, Day, Hour, Minute, Second, Millisecond, Literal };

struct Token {
  Field field;
  std::size_t width;  // pattern characters consumed (= digits for a field)
};

Token nextToken(std::string_view pPattern) {
  struct Known {
    std::string_view text;
    Field field;
  };
  // Matching is case-sensitive, which keeps MM (month) apart from mm (minute). A shorter run is no
  // field: "yy" yields two literal characters.
  static constexpr Known kKnown[] = {
      {"yyyy", Field::Year}, {"MM", Field::Month},  {"dd", Field::Day},         {"HH", Field::Hour},
      {"mm", Field::Minute}, {"ss", Field::Second}, {"fff", Field::Millisecond}};
  for (const auto& k : kKnown)
    if (pPattern.substr(0, k.text.size()) == k.text) return {k.field, k.text.size()};
  return {Field::Literal, 1};
}

// Fills the buffer from the last digit backwards, which pads with zeros: 7 at width 3 gives "007".
// pValue must not be negative and pWidth must not exceed the 8 characters of buf.
void appendDigits(std::string& pOut, int pValue, std::size_t pWidth) {
  char buf[8];
  for (std::size_t i = pWidth; i-- > 0;) {
    buf[i] = static_cast<char>('0' + pValue % 10);
    pValue /= 10;
  }
  pOut.append(buf, pWidth);
}

}  // namespace

void CDateTimeText::formatTo(std::string& pOut, const CDateTime& pDate, std::string_view pPattern) {
  // The calendar fields are computed once per call.
  const int y = pDate.year(), mo = pDate.month(), d = pDate.day();
  while (!pPattern.empty()) {
    const Token t = nextToken(pPattern);
    switch (t.field) {
      case Field::Year:
        appendDigits(pOut, y, 4);
        break;
      case Field::Month:
        appendDigits(pOut, mo, 2);
        break;
      case Field::Day:
        appendDigits(pOut, d, 2);
        break;
      case Field::Hour:
        appendDigits(pOut, pDate.hour(), 2);
        break;
      case Field::Minute:
        appendDigits(pOut, pDate.minute(), 2);
        break;
      case Field::Second:
        appendDigits(pOut, pDate.second(), 2);
        break;
      case Field::Millisecond:
        appendDigits(pOut, pDate.millisecond(), 3);
        break;
      case Field::Literal:
        pOut.push_back(pPattern[0]);
        break;
    }
    pPattern.remove_prefix(t.width);
  }
}

std::string CDateTimeText::format(const CDateTime& pDate, std::string_view pPattern) {
  std::string out;
  out.reserve(pPattern.size() + 4);
  formatTo(out, pDate, pPattern);
  return out;
}

std::optional<CDateTime> CDateTimeText::parseExact(std::string_view pText,
                                                   std::string_view pPattern,
                                                   std::optional<CDateTime> pToday) {
  int fields[7] = {0, 0, 0, 0, 0, 0, 0};
  bool seen[7] = {false, false, false, false, false, false, false};
  while (!pPattern.empty()) {
    const Token t = nextToken(pPattern);
    if (t.field == Field::Literal) {
      if (pText.empty() || pText[0] != pPattern[0]) return std::nullopt;
      pText.remove_prefix(1);
    } else {
      if (pText.size() < t.width) return std::nullopt;
      int v = 0;
      for (std::size_t i = 0; i < t.width; ++i) {
        const char c = pText[i];
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
      }
      // A field named twice in the pattern keeps its last number.
      fields[static_cast<int>(t.field)] = v;
      seen[static_cast<int>(t.field)] = true;
      pText.remove_prefix(t.width);
    }
    pPattern.remove_prefix(t.width);
  }
  // Text left over after the pattern is a failure: "HH:mm" refuses "12:30:15".
  if (!pText.empty()) return std::nullopt;
  // The clock is read only when the pattern lacks a date field.
  if (!seen[0] || !seen[1] || !seen[2]) {
    // One reading serves all the date fields below, so they cannot come from two different days
    // around midnight.
    if (!pToday) pToday = CClock::today();
  }
  // "HH:mm" with "08:30" gives today at 08:30, while "MM" with "05" gives the first of May of this
  // year.
  if (!seen[0] && !seen[1] && !seen[2]) {
    fields[0] = pToday->year();
    fields[1] = pToday->month();
    fields[2] = pToday->day();
  } else {
    // A pattern naming only some date fields: this year, the first month, the first day.
    if (!seen[0]) fields[0] = pToday->year();
    if (!seen[1]) fields[1] = 1;
    if (!seen[2]) fields[2] = 1;
  }
  return CDateTime::create(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5],
                           fields[6]);
}

}  // namespace Assets::Scripts::CUtility
