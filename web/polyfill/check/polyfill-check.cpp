// Checks the browser toolchain's stand-ins for the standard library against what the standard
// asks of them: shortest round-trip digits, the formats and precisions, and the errors of
// std::from_chars. Built by the web build and run under node by scripts/test-web.sh; prints
// each failure and ends with "polyfill-check: ok" when there is none.
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

namespace {

// Counted across all checks; main() turns it into the closing line and the exit status.
int failures = 0;

// A failure does not stop the run, so one run shows them all.
void expect(bool ok, const std::string& what) {
  if (ok) return;
  ++failures;
  std::printf("FAILED: %s\n", what.c_str());
}

// A template so that a float reaches the float overload: 0.1f is "0.1" there, but widened to
// double it would need many more digits.
template <class F>
std::string shortest(F value, std::chars_format format) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, value, format);
  // to_chars writes no closing NUL, so the string is cut at r.ptr.
  return r.ec == std::errc{} ? std::string(buf, r.ptr) : "<error>";
}

std::string withPrecision(double value, std::chars_format format, int precision) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, value, format, precision);
  return r.ec == std::errc{} ? std::string(buf, r.ptr) : "<error>";
}

void checkToChars() {
  struct Case {
    double value;
    std::chars_format format;
    const char* text;
  };
  // Exponents have at least two digits, as in printf, so 1e-5 is "1e-05". Negative zero keeps its
  // sign although it equals 0.0.
  const Case cases[] = {
      {0.1, std::chars_format::general, "0.1"},
      {1e22, std::chars_format::general, "1e+22"},
      {1234.5, std::chars_format::general, "1234.5"},
      {1e-5, std::chars_format::general, "1e-05"},
      {-0.0, std::chars_format::general, "-0"},
      {2.5, std::chars_format::scientific, "2.5e+00"},
      {1234.5, std::chars_format::fixed, "1234.5"},
      {std::numeric_limits<double>::infinity(), std::chars_format::general, "inf"},
      {-std::numeric_limits<double>::infinity(), std::chars_format::general, "-inf"},
  };
  for (const Case& c : cases) {
    const std::string got = shortest(c.value, c.format);
    expect(got == c.text, "to_chars(" + std::string(c.text) + ") gave " + got);
  }
  expect(shortest(std::nan(""), std::chars_format::general) == "nan", "to_chars(nan)");
  expect(shortest(0.1f, std::chars_format::general) == "0.1", "to_chars(0.1f) is float-shortest");
  // 0.6666... is rounded, not cut, at the third decimal.
  expect(withPrecision(2.0 / 3.0, std::chars_format::fixed, 3) == "0.667", "fixed precision 3");
  expect(withPrecision(1.0, std::chars_format::scientific, 2) == "1.00e+00", "scientific 2");

  // every value reads back to itself from its shortest text
  const double awkward[] = {5e-324, 1.7976931348623157e308, 0.30000000000000004, 1.0 / 3.0,
                            9007199254740993.0, 2.2250738585072014e-308};
  // The list holds the smallest subnormal, the largest finite and the smallest normal double.
  // 9007199254740993 is 2^53 + 1, which no double can hold, so v is already the neighbour
  // 9007199254740992 and that is what must come back.
  for (double v : awkward) {
    const std::string text = shortest(v, std::chars_format::general);
    double back = 0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    // Comparing the bits asks for the identical double, where == would also accept a zero of the
    // other sign.
    expect(std::bit_cast<std::uint64_t>(back) == std::bit_cast<std::uint64_t>(v),
           "round trip of " + text);
  }

  // "12345.5" needs seven characters and three are given; the standard then wants ptr at the end
  // of the buffer.
  char small[3];
  const auto tooSmall = std::to_chars(small, small + sizeof small, 12345.5, std::chars_format::fixed);
  expect(tooSmall.ec == std::errc::value_too_large && tooSmall.ptr == small + sizeof small,
         "a short buffer says value_too_large");
}

void checkFromChars() {
  struct Case {
    const char* text;
    std::errc error;
    double value;   // when read
    int consumed;   // characters taken
  };
  // Parsing takes the longest valid start: "-2e3xyz" gives -2000 from four characters. A leading
  // plus or blank is refused with nothing taken, while "1e999" is well formed, so all five
  // characters are taken although the value does not fit.
  const Case cases[] = {
      {"1.5", std::errc{}, 1.5, 3},
      {"-2e3xyz", std::errc{}, -2000.0, 4},
      {"0x1p3", std::errc{}, 0.0, 1},  // the general format stops before the hex prefix
      {"+1", std::errc::invalid_argument, 0.0, 0},
      {" 1", std::errc::invalid_argument, 0.0, 0},
      {"abc", std::errc::invalid_argument, 0.0, 0},
      {"1e999", std::errc::result_out_of_range, 0.0, 5},
  };
  for (const Case& c : cases) {
    const std::string_view text = c.text;
    double value = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    expect(r.ec == c.error, std::string("from_chars(\"") + c.text + "\") error");
    expect(r.ptr - text.data() == c.consumed, std::string("from_chars(\"") + c.text + "\") length");
    // The value is compared only after success; the 0.0 in the error rows is just a filler.
    if (c.error == std::errc{}) expect(value == c.value, std::string("from_chars(\"") + c.text + "\")");
  }
  // 1e40 fits a double but is above the float maximum of about 3.4e38, so only a parser that heeds
  // the float type reports it.
  float f = 0;
  const std::string_view big = "1e40";
  const auto r = std::from_chars(big.data(), big.data() + big.size(), f);
  expect(r.ec == std::errc::result_out_of_range, "a float out of range");
}

void checkStringCompare() {
  const std::string a = "apple", b = "banana";
  // The equal case compares with a separate string, so the contents must decide.
  expect((a <=> b) < 0 && (b <=> a) > 0 && (a <=> std::string("apple")) == 0, "string <=>");
}

}  // namespace

int main() {
  checkToChars();
  checkFromChars();
  checkStringCompare();
  if (failures == 0) std::printf("polyfill-check: ok\n");
  // The exit status lets a script notice a failure without reading the output.
  return failures == 0 ? 0 : 1;
}
