/* libunibreak's line-breaking calls for the browser build, answered by ICU's line break
 * iterator (the same Unicode rules, UAX #14). libunibreak's source is not in the archive this
 * build draws from; ICU's is. Only what the text layout calls is here. */
#include "linebreak.h"

#include <string.h>
#include <unicode/ubrk.h>
#include <unicode/utext.h>

const int linebreak_version = LINEBREAK_VERSION;

void init_linebreak(void) {}

void set_linebreaks_utf8(const utf8_t *s, size_t len, const char *lang, char *brks) {
  /* the last byte of each character says what may follow it; the others are inside one */
  for (size_t i = 0; i < len; ++i)
    brks[i] = (i + 1 < len && (s[i + 1] & 0xC0) == 0x80) ? LINEBREAK_INSIDEACHAR : LINEBREAK_NOBREAK;
  if (len == 0) return;
  brks[len - 1] = LINEBREAK_MUSTBREAK; /* the end of a text is a mandatory break */
  UErrorCode status = U_ZERO_ERROR;
  UText *text = utext_openUTF8(NULL, (const char *)s, (int64_t)len, &status);
  UBreakIterator *it = ubrk_open(UBRK_LINE, lang ? lang : "", NULL, 0, &status);
  if (U_SUCCESS(status)) ubrk_setUText(it, text, &status);
  if (U_SUCCESS(status)) {
    for (int32_t at = ubrk_next(it); at != UBRK_DONE; at = ubrk_next(it)) {
      if (at <= 0 || (size_t)at >= len) continue;
      brks[at - 1] = ubrk_getRuleStatus(it) >= UBRK_LINE_HARD ? LINEBREAK_MUSTBREAK : LINEBREAK_ALLOWBREAK;
    }
  }
  ubrk_close(it);
  utext_close(text);
}
