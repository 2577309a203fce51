// The desktop's scale and primary screen as the program reads them from the X server before Qt
// starts must be exactly what a Qt application on that server sees (the probe), on desktops set up
// as X desktops set them: Xft.dpi in the resources, Xvfb's own DPI, RandR monitors, Qt's options.
// Where the reading cannot know, it must leave the decision to the probe.
#include <gtest/gtest.h>
#include <xcb/randr.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "acceptance/AcceptanceX.h"
#include "app/Scaling.h"

namespace {

using acceptance::XServer;

// A RandR monitor the desktop defines (as `xrandr --setmonitor` does).
struct Monitor {
  // Position and size are in pixels of the root window; AddMonitors narrows them to 16 bits for
  // the request, so a value has to fit there.
  int x, y, width, height;
  // May be false for every monitor of a desktop: the table has such a case, where nothing names
  // the primary one.
  bool primary;
};

// One row of the table below. The test builds the X side from screen, server_args, resources and
// monitors, then the program's side from env and args, and only then reads the scale.
struct Desktop {
  // Also the suffix of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  const char* screen;
  std::vector<std::string> server_args;
  const char* resources;  // nullptr: none set
  // Empty leaves the server with the monitors it has by itself.
  std::vector<Monitor> monitors;
  // Environment and arguments of the program; "@" stands for the server's display name.
  std::vector<std::pair<std::string, std::string>> env;
  // These follow the program's name, which the test puts in as argv[0].
  std::vector<std::string> args;
  bool read_directly;  // false: the reading must leave it to the probe
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Desktop;
// a failure then names the desktop instead of dumping its bytes.
void PrintTo(const Desktop& desktop, std::ostream* out) { *out << desktop.name; }

// Returns void because ASSERT_FALSE leaves the function with a plain return. Works over a
// connection of its own, closed at the end.
void AddMonitors(const XServer& server, const std::vector<Monitor>& monitors) {
  xcb_connection_t* x = xcb_connect(server.Name().c_str(), nullptr);
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  // The server takes RandR 1.5 requests from a client that said it speaks 1.5.
  std::free(xcb_randr_query_version_reply(x, xcb_randr_query_version(x, 1, 5), nullptr));
  // Numbers the monitors from 1, both for their names and for the failure message.
  int n = 0;
  for (const Monitor& m : monitors) {
    // The names must differ: RandR replaces a monitor when another is set under the same name.
    const std::string name = "FIGURON-" + std::to_string(++n);
    // The 0 is only_if_exists: the atom is created when the server does not know the name yet.
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        x, xcb_intern_atom(x, 0, static_cast<std::uint16_t>(name.size()), name.c_str()), nullptr);
    // Zeroing leaves the output count at 0, so no output list has to follow the structure and the
    // request keeps its fixed size.
    xcb_randr_monitor_info_t info{};
    info.name = atom->atom;
    info.primary = m.primary;
    info.x = static_cast<std::int16_t>(m.x);
    info.y = static_cast<std::int16_t>(m.y);
    info.width = static_cast<std::uint16_t>(m.width);
    info.height = static_cast<std::uint16_t>(m.height);
    // Four pixels to the millimetre, about 102 dpi: a monitor 1024 pixels wide is said to be 256
    // mm wide.
    info.width_in_millimeters = static_cast<std::uint32_t>(m.width / 4);
    info.height_in_millimeters = static_cast<std::uint32_t>(m.height / 4);
    std::free(atom);
    // RRSetMonitor by hand: libxcb 1.15 sizes the generated request wrongly and drops the
    // connection.
    struct {
      std::uint8_t major = 0, minor = XCB_RANDR_SET_MONITOR;
      // xcb_send_request writes the length and the extension's major opcode into the request
      // itself; 32 bytes become a length of 8 four-byte units.
      std::uint16_t length = 0;
      xcb_window_t window;
      xcb_randr_monitor_info_t info;
    } request{.window = root, .info = info};
    static_assert(sizeof(request) == 32);
    // xcb_send_request uses the two entries before the one it is given for itself, so the data
    // sits in the third and parts + 2 is passed.
    iovec parts[3];
    parts[2] = {&request, sizeof(request)};
    xcb_protocol_request_t kind{1, &xcb_randr_id, XCB_RANDR_SET_MONITOR, 1};
    // Checked, so that a refusal is handed to xcb_request_check below instead of arriving among
    // the events.
    const xcb_void_cookie_t cookie{xcb_send_request(x, XCB_REQUEST_CHECKED, parts + 2, &kind)};
    xcb_generic_error_t* error = xcb_request_check(x, cookie);
    // Tested before the error: on a broken connection xcb_request_check returns null too, which
    // would look like success.
    ASSERT_FALSE(xcb_connection_has_error(x));
    EXPECT_EQ(error, nullptr) << "RandR refused monitor " << n;
    std::free(error);
  }
  // A round trip: the reply comes only after the server has handled everything sent earlier on
  // this connection.
  std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
  xcb_disconnect(x);
}

class DesktopScaleTest : public ::testing::TestWithParam<Desktop> {};

TEST_P(DesktopScaleTest, ReadingFromTheXServerAgreesWithQtOrLeavesItToQt) {
  const Desktop& desktop = GetParam();
  XServer server(desktop.screen, desktop.server_args);
  ASSERT_TRUE(server.Ok());
  if (desktop.resources != nullptr) server.SetResources(desktop.resources);
  AddMonitors(server, desktop.monitors);

  // The display name is known only once the server runs, so the table writes "@" for it. Only a
  // text that is exactly "@" is replaced.
  const auto expand = [&](std::string text) { return text == "@" ? server.Name() : text; };
  for (const char* name :
       {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING",
        "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_USE_PHYSICAL_DPI", "QT_FONT_DPI", "WAYLAND_DISPLAY"})
    unsetenv(name);
  // Defaults come before the desktop's own env, which may override them: "Display_argument" points
  // DISPLAY elsewhere, so that only its -display argument leads to the server.
  setenv("DISPLAY", server.Name().c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  for (const auto& [key, value] : desktop.env) {
    // An empty value in the table removes the variable rather than setting it to nothing.
    if (value.empty())
      unsetenv(key.c_str());
    else
      setenv(key.c_str(), expand(value).c_str(), 1);
  }
  std::vector<std::string> strings = {"figuron"};
  for (const std::string& arg : desktop.args) strings.push_back(expand(arg));
  std::vector<char*> argv;
  // Pointers are taken only after the last push_back: a growing vector moves its strings, and the
  // earlier pointers would dangle.
  for (std::string& s : strings) argv.push_back(s.data());
  // argv ends with a null pointer as in main; argc, counted from strings, leaves it out.
  argv.push_back(nullptr);
  const int argc = static_cast<int>(strings.size());

  const std::optional<DesktopScreen> read = ReadX11DesktopScreen(argc, argv.data());
  const DesktopScreen probed = ProbeDesktopScreen(argc, argv.data());
  // Checked both ways: a reading that gives an answer where it should leave the decision to the
  // probe fails as well.
  ASSERT_EQ(read.has_value(), desktop.read_directly);
  if (!read) return;
  EXPECT_DOUBLE_EQ(read->scale, probed.scale);
  // The probe sees the screen in scaled pixels, rounded, and multiplies back: on a screen that is
  // no whole multiple it is off by up to half the scale, where the reading has the exact size.
  EXPECT_LE(std::abs(read->width - probed.width), probed.scale / 2) << read->width;
  // "Odd_screen" reaches this bound: at scale 2 a height of 1199 is 599.5 scaled pixels, rounded
  // to 600 and multiplied back to 1200, off by 1, which is exactly half the scale. Hence "at
  // most", not "less than".
  EXPECT_LE(std::abs(read->height - probed.height), probed.scale / 2) << read->height;
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, DesktopScaleTest,
    ::testing::Values(
        Desktop{"NoResources", "1024x768x24", {}, nullptr, {}, {}, {}, true},
        Desktop{"Xft_192", "2048x1536x24", {}, "Xft.dpi:\t192\n", {}, {}, {}, true},
        Desktop{"Xft_144_among_others",
                "1920x1080x24",
                {},
                "Xcursor.size:\t24\nXft.antialias:\t1\nXft.dpi:\t144\nXft.hinting:\t1\n",
                {},
                {},
                {},
                true},
        Desktop{"Xft_120_without_newline", "1600x1200x24", {}, "Xft.dpi:\t120", {}, {}, {}, true},
        Desktop{"Xft_last_line_wins",
                "2560x1800x24",
                {},
                "Xft.dpi:\t96\nXft.dpi:\t288\n",
                {},
                {},
                {},
                true},
        Desktop{
            "Xft_fraction_rounded_up", "2048x1536x24", {}, "Xft.dpi:\t192.5\n", {}, {}, {}, true},
        Desktop{
            "Xft_fraction_rounded_down", "2048x1536x24", {}, "Xft.dpi:\t192.4\n", {}, {}, {}, true},
        Desktop{"Xft_fraction_below_one", "1024x768x24", {}, "Xft.dpi:\t0.4\n", {}, {}, {}, true},
        Desktop{"Xft_exponent", "2048x1536x24", {}, "Xft.dpi:\t1.92e2\n", {}, {}, {}, true},
        Desktop{"Xft_huge", "1024x768x24", {}, "Xft.dpi:\t1e300\n", {}, {}, {}, false},
        Desktop{"Xft_space_not_tab", "2048x1536x24", {}, "Xft.dpi: 192\n", {}, {}, {}, true},
        Desktop{"Xft_zero", "1024x768x24", {}, "Xft.dpi:\t0\n", {}, {}, {}, true},
        Desktop{"Xft_negative", "1024x768x24", {}, "Xft.dpi:\t-96\n", {}, {}, {}, true},
        Desktop{"Xft_garbage", "1024x768x24", {}, "Xft.dpi:\tlarge\n", {}, {}, {}, true},
        Desktop{
            "Xft_surrounded_by_spaces", "2048x1536x24", {}, "Xft.dpi:\t 192 \n", {}, {}, {}, true},
        Desktop{"Server_dpi_192_without_Xft",
                "2048x1536x24",
                {"-dpi", "192"},
                nullptr,
                {},
                {},
                {},
                true},
        Desktop{"Server_dpi_192_with_Xft_96",
                "2048x1536x24",
                {"-dpi", "192"},
                "Xft.dpi:\t96\n",
                {},
                {},
                {},
                true},
        Desktop{"Odd_screen", "1599x1199x24", {}, "Xft.dpi:\t192\n", {}, {}, {}, true},
        Desktop{"Two_monitors_second_primary",
                "3072x1536x24",
                {},
                "Xft.dpi:\t192\n",
                {{0, 0, 1024, 768, false}, {1024, 0, 2048, 1536, true}},
                {},
                {},
                true},
        Desktop{"Two_monitors_none_primary",
                "3072x1536x24",
                {},
                "Xft.dpi:\t192\n",
                {{0, 0, 1024, 768, false}, {1024, 0, 2048, 1536, false}},
                {},
                {},
                true},
        Desktop{"Platform_list_xcb_first",
                "2048x1536x24",
                {},
                "Xft.dpi:\t192\n",
                {},
                {{"QT_QPA_PLATFORM", "xcb;wayland"}},
                {},
                true},
        Desktop{"Display_argument",
                "2048x1536x24",
                {},
                "Xft.dpi:\t192\n",
                {},
                {{"DISPLAY", ":99999"}},
                {"-display", "@"},
                true},
        Desktop{"Platform_argument",
                "2048x1536x24",
                {},
                "Xft.dpi:\t192\n",
                {},
                {{"QT_QPA_PLATFORM", "offscreen"}},
                {"--platform", "xcb"},
                true},
        Desktop{"Other_platform",
                "2048x1536x24",
                {},
                "Xft.dpi:\t192\n",
                {},
                {{"QT_QPA_PLATFORM", "offscreen"}},
                {},
                false},
        Desktop{"Platform_argument_other",
                "2048x1536x24",
                {},
                "Xft.dpi:\t192\n",
                {},
                {},
                {"-platform", "offscreen"},
                false},
        Desktop{"Physical_dpi",
                "2048x1536x24",
                {"-dpi", "192"},
                "Xft.dpi:\t96\n",
                {},
                {{"QT_USE_PHYSICAL_DPI", "1"}},
                {},
                false},
        Desktop{"Font_dpi",
                "2048x1536x24",
                {},
                "Xft.dpi:\t96\n",
                {},
                {{"QT_FONT_DPI", "192"}},
                {},
                false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
