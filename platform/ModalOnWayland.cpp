#include "platform/ModalOnWayland.h"

#include <dlfcn.h>
#include <qpa/qplatformnativeinterface.h>
#include <wayland-client-core.h>

#include <QGuiApplication>
#include <QVariant>
#include <QWindow>
#include <cstdint>
#include <cstring>

#include "platform/WindowSystem.h"

namespace {

// The two interfaces of the GTK shell protocol this program speaks, at version 1: its requests
// in their order (a request is sent by its index) and every event a version-1 object can get.
extern const wl_interface kGtkSurface;
const wl_interface* kNoTypes[] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
// Filled with the core wl_surface interface once the Wayland library is found.
const wl_interface* kGetGtkSurfaceTypes[] = {&kGtkSurface, nullptr};
const wl_interface* kSystemBellTypes[] = {&kGtkSurface};

const wl_message kShellRequests[] = {
    {"get_gtk_surface", "no", kGetGtkSurfaceTypes},
    {"set_startup_id", "?s", kNoTypes},
    {"system_bell", "?o", kSystemBellTypes},
};
const wl_message kShellEvents[] = {{"capabilities", "u", kNoTypes}};
const wl_interface kGtkShell = {"gtk_shell1", 1, 3, kShellRequests, 1, kShellEvents};

const wl_message kSurfaceRequests[] = {
    {"set_dbus_properties", "?s?s?s?s?s?s", kNoTypes},
    {"set_modal", "", kNoTypes},
    {"unset_modal", "", kNoTypes},
    {"present", "u", kNoTypes},
};
const wl_message kSurfaceEvents[] = {{"configure", "a", kNoTypes},
                                     {"configure_edges", "2a", kNoTypes}};
const wl_interface kGtkSurface = {"gtk_surface1", 1, 4, kSurfaceRequests, 2, kSurfaceEvents};

constexpr std::uint32_t kGetRegistry = 1;  // wl_display.get_registry
constexpr std::uint32_t kBind = 0;         // wl_registry.bind
constexpr std::uint32_t kGetGtkSurface = 0;
constexpr std::uint32_t kSetModal = 1;

// The window's property that holds the surface last marked modal.
constexpr char kMarkedSurface[] = "figuronModalSurface";

struct wl_registry;

// The compositor's GTK shell, looked up once on the connection Qt holds. Qt's Wayland plugin has
// loaded the Wayland library already; its functions are taken from there, so that the program
// needs no Wayland library where it runs on X11.
class GtkShell {
 public:
  static GtkShell& Instance() {
    static GtkShell shell;
    return shell;
  }

  // Marks `surface` modal; false where the compositor has no GTK shell.
  bool MarkModal(void* surface) {
    if (shell_ == nullptr) return false;
    wl_proxy* gtk_surface = marshal_(shell_, kGetGtkSurface, &kGtkSurface, 1, 0, nullptr, surface);
    if (gtk_surface == nullptr) return false;
    marshal_(gtk_surface, kSetModal, nullptr, 1, 0);
    // Version 1 has no request that ends the object; the compositor keeps it with the surface.
    destroy_(gtk_surface);
    return true;
  }

 private:
  GtkShell() {
    void* library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_NOLOAD);
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (library == nullptr || native == nullptr) return;
    auto* display = static_cast<wl_display*>(
        native->nativeResourceForIntegration(QByteArrayLiteral("wl_display")));
    const auto* registry_interface =
        static_cast<const wl_interface*>(dlsym(library, "wl_registry_interface"));
    kGetGtkSurfaceTypes[1] =
        static_cast<const wl_interface*>(dlsym(library, "wl_surface_interface"));
    marshal_ = Symbol<decltype(wl_proxy_marshal_flags)>(library, "wl_proxy_marshal_flags");
    destroy_ = Symbol<decltype(wl_proxy_destroy)>(library, "wl_proxy_destroy");
    auto* create_queue =
        Symbol<decltype(wl_display_create_queue)>(library, "wl_display_create_queue");
    auto* wrap = Symbol<decltype(wl_proxy_create_wrapper)>(library, "wl_proxy_create_wrapper");
    auto* unwrap = Symbol<decltype(wl_proxy_wrapper_destroy)>(library, "wl_proxy_wrapper_destroy");
    auto* set_queue = Symbol<decltype(wl_proxy_set_queue)>(library, "wl_proxy_set_queue");
    auto* listen = Symbol<decltype(wl_proxy_add_listener)>(library, "wl_proxy_add_listener");
    auto* roundtrip =
        Symbol<decltype(wl_display_roundtrip_queue)>(library, "wl_display_roundtrip_queue");
    auto* destroy_queue =
        Symbol<decltype(wl_event_queue_destroy)>(library, "wl_event_queue_destroy");
    if (display == nullptr || registry_interface == nullptr || kGetGtkSurfaceTypes[1] == nullptr ||
        !marshal_ || !destroy_ || !create_queue || !wrap || !unwrap || !set_queue || !listen ||
        !roundtrip || !destroy_queue)
      return;

    // The registry on a queue of its own, so that its answer is read here and not by Qt.
    wl_event_queue* queue = create_queue(display);
    auto* wrapper = static_cast<wl_proxy*>(wrap(display));
    set_queue(wrapper, queue);
    wl_proxy* registry = marshal_(wrapper, kGetRegistry, registry_interface, 1, 0, nullptr);
    unwrap(wrapper);
    if (registry != nullptr) {
      listen(registry,
             reinterpret_cast<void (**)(void)>(const_cast<RegistryListener*>(&kRegistryListener)),
             this);
      roundtrip(display, queue);
      destroy_(registry);
    }
    // The shell and the surfaces made from it go over to Qt's queue, which drops the events of
    // objects it does not know.
    if (shell_ != nullptr) set_queue(shell_, nullptr);
    destroy_queue(queue);
  }

  template <class F>
  static F* Symbol(void* library, const char* name) {
    return reinterpret_cast<F*>(dlsym(library, name));
  }

  static void Global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                     std::uint32_t) {
    auto* self = static_cast<GtkShell*>(data);
    if (self->shell_ != nullptr || std::strcmp(interface, kGtkShell.name) != 0) return;
    self->shell_ = self->marshal_(reinterpret_cast<wl_proxy*>(registry), kBind, &kGtkShell, 1, 0,
                                  name, kGtkShell.name, 1u, nullptr);
  }
  static void GlobalRemove(void*, wl_registry*, std::uint32_t) {}

  struct RegistryListener {
    void (*global)(void*, wl_registry*, std::uint32_t, const char*, std::uint32_t);
    void (*global_remove)(void*, wl_registry*, std::uint32_t);
  };
  static constexpr RegistryListener kRegistryListener{&Global, &GlobalRemove};

  decltype(wl_proxy_marshal_flags)* marshal_ = nullptr;
  decltype(wl_proxy_destroy)* destroy_ = nullptr;
  wl_proxy* shell_ = nullptr;
};

}  // namespace

void MarkModalOnWayland(QWindow* window) {
  if (!OnWayland() || window == nullptr || window->transientParent() == nullptr) return;
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  void* surface = native != nullptr ? native->nativeResourceForWindow("surface", window) : nullptr;
  // Qt makes a new surface at each show; a second GTK surface for one and the same surface would
  // be a protocol error that ends the connection.
  const auto id = reinterpret_cast<quintptr>(surface);
  if (surface == nullptr || window->property(kMarkedSurface).value<quintptr>() == id) return;
  window->setProperty(kMarkedSurface, QVariant::fromValue(id));
  GtkShell::Instance().MarkModal(surface);
}
