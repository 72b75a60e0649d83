// OpenFile with a handle token, so that the request's object path is known before the call and
// its Response signal cannot be missed; the answer's "uris" become paths (see
// PortalFileDialog.h). Response codes: 0 chosen, 1 cancelled, 2 ended otherwise.
#include "engine/platform/PortalFileDialog.h"

#include <systemd/sd-bus.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/log/Log.h"

namespace engine {

namespace {

// Asks the desktop portal over the session bus to show a file dialog and turns its answer into
// local paths. One step finds the bus address, another asks whether the portal's name is owned or
// can be activated, and run opens a connection of its own, subscribes to the Response signal,
// sends OpenFile and then pumps the bus until onResponse has filled an Answer. The subscription
// has to come before the call, and the Answer must outlive it, because the handler writes through
// a raw pointer. The connection closes when its Bus goes out of scope.
constexpr const char* kObjectPath = "/org/freedesktop/portal/desktop";
constexpr const char* kRequestInterface = "org.freedesktop.portal.Request";
constexpr std::uint64_t kWaitMicroseconds = 100000;  // how often `closing` is looked at
// reachable() asks on the main thread: a bus that does not answer must not hold up the game
constexpr std::uint64_t kQuestionMicroseconds = 500000;

struct BusCloser {
  void operator()(sd_bus* bus) const { sd_bus_flush_close_unref(bus); }
};
using Bus = std::unique_ptr<sd_bus, BusCloser>;

// Ownership is taken right after sd_bus_new, so a failed step closes the half-made connection on
// return. Being a bus client makes the connection register with the bus and get the unique name
// that requestPath needs. Null for an empty address or a failed step.
Bus connect(const std::string& address) {
  sd_bus* bus = nullptr;
  if (address.empty() || sd_bus_new(&bus) < 0) return nullptr;
  Bus owned(bus);
  if (sd_bus_set_address(bus, address.c_str()) < 0 || sd_bus_set_bus_client(bus, 1) < 0 ||
      sd_bus_start(bus) < 0)
    return nullptr;
  return owned;
}

// What the Response signal carried, filled by onResponse.
struct Answer {
  bool arrived = false;
  // Starts at 2, so a Response whose code cannot be read counts as a failed dialog, not as a
  // choice.
  std::uint32_t code = 2;
  std::vector<std::string> uris;
};

// Called from within sd_bus_process. It sets arrived before reading anything, so even a malformed
// signal ends the wait in run. The results are pairs of key and variant; a variant that is not
// wanted must be skipped, or its entry could not be left to reach the next one.
int onResponse(sd_bus_message* message, void* userdata, sd_bus_error* /*error*/) {
  auto& answer = *static_cast<Answer*>(userdata);
  answer.arrived = true;
  if (sd_bus_message_read(message, "u", &answer.code) < 0) return 0;
  if (sd_bus_message_enter_container(message, 'a', "{sv}") < 0) return 0;
  while (sd_bus_message_enter_container(message, 'e', "sv") > 0) {
    const char* key = nullptr;
    if (sd_bus_message_read(message, "s", &key) < 0) return 0;
    if (std::string_view(key) == "uris" && sd_bus_message_enter_container(message, 'v', "as") > 0) {
      char** uris = nullptr;
      // sd-bus allocates both the array and its strings here, and the caller frees them.
      if (sd_bus_message_read_strv(message, &uris) >= 0 && uris) {
        for (char** uri = uris; *uri; ++uri) {
          answer.uris.emplace_back(*uri);
          std::free(*uri);
        }
        std::free(static_cast<void*>(uris));
      }
      sd_bus_message_exit_container(message);
    } else {
      sd_bus_message_skip(message, "v");
    }
    sd_bus_message_exit_container(message);
  }
  return 0;
}

// The request's path as the portal makes it: the caller's unique name without ':' and with
// '_' for '.', then the token.
std::string requestPath(sd_bus* bus, const std::string& token) {
  // The unique name ":1.42" and the token "t" give /org/freedesktop/portal/desktop/request/1_42/t.
  // An empty result means the bus gave no name, and run then gives up.
  const char* unique = nullptr;
  if (sd_bus_get_unique_name(bus, &unique) < 0 || !unique) return {};
  std::string sender = unique[0] == ':' ? unique + 1 : unique;
  for (char& c : sender)
    if (c == '.') c = '_';
  return std::string(kObjectPath) + "/request/" + sender + "/" + token;
}

// Builds the a{sv} options. r carries the first error through the chain: once it is negative, the
// remaining steps are skipped and the caller gets that error.
int appendOptions(sd_bus_message* call, const FileChooserRequest& request,
                  const std::string& token) {
  int r = sd_bus_message_open_container(call, 'a', "{sv}");
  if (r >= 0) r = sd_bus_message_append(call, "{sv}", "handle_token", "s", token.c_str());
  if (r >= 0) r = sd_bus_message_append(call, "{sv}", "multiple", "b", 1);
  if (r >= 0 && !request.patterns.empty()) {
    // filters: a(sa(us)), one filter of glob patterns (kind 0)
    r = sd_bus_message_open_container(call, 'e', "sv");
    if (r >= 0) r = sd_bus_message_append(call, "s", "filters");
    if (r >= 0) r = sd_bus_message_open_container(call, 'v', "a(sa(us))");
    if (r >= 0) r = sd_bus_message_open_container(call, 'a', "(sa(us))");
    if (r >= 0) r = sd_bus_message_open_container(call, 'r', "sa(us)");
    if (r >= 0) r = sd_bus_message_append(call, "s", request.filterName.c_str());
    if (r >= 0) r = sd_bus_message_open_container(call, 'a', "(us)");
    for (const std::string& pattern : request.patterns)
      if (r >= 0) r = sd_bus_message_append(call, "(us)", 0u, pattern.c_str());
    // Closes the five containers opened for the filter, innermost first: the (us) array, the
    // filter struct, the filter array, the variant and the dictionary entry. The options array
    // itself is closed after this.
    for (int level = 0; level < 5 && r >= 0; ++level) r = sd_bus_message_close_container(call);
  }
  if (r >= 0) r = sd_bus_message_close_container(call);
  return r;
}

}  // namespace

std::string PortalFileDialog::sessionBusAddress() {
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address)
    return address;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || !*runtime) return {};
  const std::filesystem::path socket = std::filesystem::path(runtime) / "bus";
  std::error_code ec;
  return std::filesystem::exists(socket, ec) ? "unix:path=" + socket.string() : std::string();
}

bool PortalFileDialog::reachable(const std::string& busAddress) {
  const Bus bus = connect(busAddress);
  // The limit holds for each method call, so the two questions below can wait about a second
  // together.
  if (!bus || sd_bus_set_method_call_timeout(bus.get(), kQuestionMicroseconds) < 0) return false;
  sd_bus_message* reply = nullptr;
  sd_bus_error error = SD_BUS_ERROR_NULL;
  int owned = 0;
  if (sd_bus_call_method(bus.get(), "org.freedesktop.DBus", "/org/freedesktop/DBus",
                         "org.freedesktop.DBus", "NameHasOwner", &error, &reply, "s",
                         kService) >= 0)
    sd_bus_message_read(reply, "b", &owned);
  sd_bus_message_unref(reply);
  sd_bus_error_free(&error);
  if (owned) return true;
  // not running yet: the bus starts it on the first call when it is installed
  reply = nullptr;
  bool activatable = false;
  if (sd_bus_call_method(bus.get(), "org.freedesktop.DBus", "/org/freedesktop/DBus",
                         "org.freedesktop.DBus", "ListActivatableNames", &error, &reply, "") >= 0) {
    char** names = nullptr;
    if (sd_bus_message_read_strv(reply, &names) >= 0 && names) {
      for (char** name = names; *name; ++name) {
        activatable = activatable || std::string_view(*name) == kService;
        std::free(*name);
      }
      std::free(static_cast<void*>(names));
    }
  }
  sd_bus_message_unref(reply);
  sd_bus_error_free(&error);
  return activatable;
}

std::optional<FileChooserOutcome> PortalFileDialog::run(const std::string& busAddress,
                                                        const FileChooserRequest& request,
                                                        const std::atomic<bool>& closing) {
  const Bus bus = connect(busAddress);
  if (!bus) return std::nullopt;
  // Counted across runs, so each request of this process gets a token of its own, such as
  // animalswap4211_1 and then animalswap4211_2.
  static std::atomic<int> requests{0};
  const std::string token =
      "animalswap" + std::to_string(getpid()) + "_" + std::to_string(++requests);
  std::string path = requestPath(bus.get(), token);
  Answer answer;
  sd_bus_slot* match = nullptr;
  if (path.empty() || sd_bus_match_signal(bus.get(), &match, nullptr, path.c_str(),
                                          kRequestInterface, "Response", onResponse,
                                          &answer) < 0)
    return std::nullopt;

  sd_bus_message* call = nullptr;
  sd_bus_message* reply = nullptr;
  sd_bus_error error = SD_BUS_ERROR_NULL;
  int r = sd_bus_message_new_method_call(bus.get(), &call, kService, kObjectPath,
                                         "org.freedesktop.portal.FileChooser", "OpenFile");
  // The empty first argument is the parent window: the dialog is tied to none.
  if (r >= 0) r = sd_bus_message_append(call, "ss", "", request.title.c_str());
  if (r >= 0) r = appendOptions(call, request, token);
  if (r >= 0) r = sd_bus_call(bus.get(), call, 0, &error, &reply);
  const char* handle = nullptr;
  if (r >= 0) r = sd_bus_message_read(reply, "o", &handle);
  if (r < 0) {
    Log::info(std::string("file chooser: no desktop portal (") +
              (error.message ? error.message : "no answer") + ")");
  } else if (handle && path != handle) {
    // a portal older than handle tokens: its own path
    path = handle;
    // handle points into reply, so it is copied to path before reply is released. The new match
    // fills the same Answer, and the wait below need not know which path was used.
    sd_bus_slot_unref(match);
    match = nullptr;
    r = sd_bus_match_signal(bus.get(), &match, nullptr, path.c_str(), kRequestInterface,
                            "Response", onResponse, &answer);
  }
  sd_bus_message_unref(call);
  sd_bus_message_unref(reply);
  sd_bus_error_free(&error);
  if (r < 0) {
    sd_bus_slot_unref(match);
    return std::nullopt;
  }

  while (!answer.arrived) {
    // Close asks the portal to take the dialog away. Leaving the loop here keeps arrived false,
    // which gives an outcome without paths and with failed unset.
    if (closing) {
      sd_bus_call_method(bus.get(), kService, path.c_str(), kRequestInterface, "Close", nullptr,
                         nullptr, "");
      break;
    }
    const int processed = sd_bus_process(bus.get(), nullptr);
    if (processed < 0) break;  // the bus went away
    // Waits only when nothing was left to process, and at most 0.1 s, so closing is noticed even
    // on a silent bus.
    if (processed == 0) sd_bus_wait(bus.get(), kWaitMicroseconds);
  }
  sd_bus_slot_unref(match);

  FileChooserOutcome outcome;
  // Code 1 matches neither branch, so a cancelled dialog returns the outcome just as it was
  // constructed.
  if (!answer.arrived || answer.code == 2) {
    outcome.failed = !closing;
    if (outcome.failed) Log::warning("file chooser: the desktop portal's dialog ended without a choice");
  } else if (answer.code == 0) {
    for (const std::string& uri : answer.uris)
      if (std::string local = pathOfUri(uri); !local.empty()) outcome.paths.push_back(local);
  }
  return outcome;
}

std::string PortalFileDialog::pathOfUri(std::string_view uri) {
  constexpr std::string_view kScheme = "file://";
  if (uri.substr(0, kScheme.size()) != kScheme) return {};
  uri.remove_prefix(kScheme.size());
  if (uri.empty() || uri.front() != '/') return {};  // a host part: not a local file
  std::string path;
  for (std::size_t i = 0; i < uri.size(); ++i) {
    // Gives -1 past the end too, so a cut-off escape such as "%4" at the end is copied literally.
    const auto hex = [&](std::size_t at) -> int {
      const char c = at < uri.size() ? uri[at] : '\0';
      if (c >= '0' && c <= '9') return c - '0';
      if (c >= 'a' && c <= 'f') return c - 'a' + 10;
      if (c >= 'A' && c <= 'F') return c - 'A' + 10;
      return -1;
    };
    if (uri[i] == '%' && hex(i + 1) >= 0 && hex(i + 2) >= 0) {
      // "%41" becomes 4 * 16 + 1 = 65, the letter A.
      path += static_cast<char>(hex(i + 1) * 16 + hex(i + 2));
      i += 2;
    } else {
      path += uri[i];
    }
  }
  return path;
}

}  // namespace engine
