/*
 * Gives std::unique_ptr the deleters GLib's memory needs, a matching release function for each
 * kind; unique_ptr skips the deleter when it holds null, so empty pointers need no check.
 */
#pragma once

#include <glib-object.h>

#include <memory>

namespace fq::platform::gtk {

struct GObjectUnref {
  void operator()(gpointer object) const { g_object_unref(object); }
};

// Holds one reference of a GObject.
template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

struct GErrorFree {
  void operator()(GError* error) const { g_error_free(error); }
};
using GErrorPtr = std::unique_ptr<GError, GErrorFree>;

struct GFree {
  void operator()(gpointer memory) const { g_free(memory); }
};
using GCharPtr = std::unique_ptr<char, GFree>;

}  // namespace fq::platform::gtk
