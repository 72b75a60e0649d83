// The e-mail check (see CRegularUtil.h), on PCRE2 and libidn2. The address pattern's
// conditionals test a look-ahead ("(?(?=")...)"). PCRE2's match limit does not count the
// backtracking inside character repeats, where hostile inputs spend quadratic time, so the
// time limits are kept by an automatic callout that checks the clock as the match goes.
#include "library/filter/CRegularUtil.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <idn2.h>
#include <pcre2.h>

#include <chrono>
#include <memory>
#include <string_view>

namespace Assets::Scripts::CUtility {

namespace {

constexpr std::string_view kDomainPattern = "(@)(.+)$";
constexpr std::string_view kAddressPattern =
    R"re(^(?(?=")(".+?(?<!\\)"@)|(([0-9a-z]((\.(?!\.))|[-!#\$%&'\*\+/=\?\^`\{\}\|~\w])*)(?<=[0-9a-z])@))(?(?=\[)(\[(\d{1,3}\.){3}\d{1,3}\])|(([0-9a-z][-0-9a-z]*[0-9a-z]*\.)+[a-z0-9][\-a-z0-9]{0,22}[a-z0-9]))$)re";

using Clock = std::chrono::steady_clock;
constexpr auto kDomainTimeLimit = std::chrono::milliseconds(200);
constexpr auto kAddressTimeLimit = std::chrono::milliseconds(250);
// Backtracking memory allowed per match, in KiB.
constexpr uint32_t kHeapLimit = 64 * 1024;
// The clock is read at every this many callouts.
constexpr uint32_t kCalloutsPerClockRead = 64;

struct CodeDeleter {
  void operator()(pcre2_code* pCode) const { pcre2_code_free(pCode); }
};
struct MatchDataDeleter {
  void operator()(pcre2_match_data* pData) const { pcre2_match_data_free(pData); }
};
struct ContextDeleter {
  void operator()(pcre2_match_context* pContext) const { pcre2_match_context_free(pContext); }
};
using Code = std::unique_ptr<pcre2_code, CodeDeleter>;

Code compile(std::string_view pPattern, uint32_t pOptions) {
  int error = 0;
  PCRE2_SIZE offset = 0;
  return Code(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pPattern.data()), pPattern.size(),
                            pOptions | PCRE2_UTF | PCRE2_AUTO_CALLOUT, &error, &offset, nullptr));
}

const pcre2_code* domainCode() {
  static const Code sCode = compile(kDomainPattern, 0);
  return sCode.get();
}

const pcre2_code* addressCode() {
  static const Code sCode = compile(kAddressPattern, PCRE2_CASELESS | PCRE2_UCP);
  return sCode.get();
}

struct Deadline {
  Clock::time_point end;
  uint32_t callouts = 0;
};

// Abandons the match once its time is up.
int checkDeadline(pcre2_callout_block*, void* pData) {
  auto* deadline = static_cast<Deadline*>(pData);
  if (++deadline->callouts % kCalloutsPerClockRead != 0) return 0;
  return Clock::now() > deadline->end ? PCRE2_ERROR_CALLOUT : 0;
}

// The outcome of one match run under the time and memory limits: rc > 0 for a match,
// PCRE2_ERROR_NOMATCH, or another negative code (a limit reached, invalid UTF-8).
struct Match {
  std::unique_ptr<pcre2_match_data, MatchDataDeleter> data;
  int rc = PCRE2_ERROR_NULL;
  bool matched() const { return rc > 0; }
};

Match run(const pcre2_code* pCode, std::string_view pText, Clock::duration pTimeLimit) {
  Match match;
  if (pCode == nullptr) return match;
  static thread_local std::unique_ptr<pcre2_match_context, ContextDeleter> sContext = [] {
    std::unique_ptr<pcre2_match_context, ContextDeleter> context(
        pcre2_match_context_create(nullptr));
    pcre2_set_heap_limit(context.get(), kHeapLimit);
    return context;
  }();
  Deadline deadline{Clock::now() + pTimeLimit};
  pcre2_set_callout(sContext.get(), &checkDeadline, &deadline);
  match.data.reset(pcre2_match_data_create_from_pattern(pCode, nullptr));
  match.rc = pcre2_match(pCode, reinterpret_cast<PCRE2_SPTR>(pText.data()), pText.size(), 0, 0,
                         match.data.get(), sContext.get());
  return match;
}

bool isBlank(std::string_view pText) {
  return pText.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

// The text with the part after its first usable "@" replaced by its ASCII form; none when
// that part has no ASCII form or the search fails.
std::optional<std::string> normaliseDomain(const std::string& pText) {
  Match match = run(domainCode(), pText, kDomainTimeLimit);
  // No "@" followed by a domain: nothing to normalise, the address pattern decides.
  if (match.rc == PCRE2_ERROR_NOMATCH) return pText;
  if (!match.matched()) return std::nullopt;
  const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(match.data.get());
  const size_t atStart = ovector[2];
  const size_t domainStart = ovector[4];
  const size_t domainEnd = ovector[5];
  const std::string domain = pText.substr(domainStart, domainEnd - domainStart);

  char* ascii = nullptr;
  const int rc = idn2_to_ascii_8z(domain.c_str(), &ascii, IDN2_NFC_INPUT | IDN2_NONTRANSITIONAL);
  if (rc != IDN2_OK) {
    // Retry under the transitional rules, which map a few characters the strict ones refuse.
    if (idn2_to_ascii_8z(domain.c_str(), &ascii, IDN2_NFC_INPUT | IDN2_TRANSITIONAL) != IDN2_OK) {
      return std::nullopt;
    }
  }
  std::string normalised = pText.substr(0, atStart) + "@" + ascii + pText.substr(ovector[1]);
  idn2_free(ascii);
  return normalised;
}

}  // namespace

bool CRegularUtil::IsValidEmail(const std::optional<std::string>& email) {
  if (!email || isBlank(*email)) return false;
  const std::optional<std::string> normalised = normaliseDomain(*email);
  if (!normalised) return false;
  return run(addressCode(), *normalised, kAddressTimeLimit).matched();
}

}  // namespace Assets::Scripts::CUtility
