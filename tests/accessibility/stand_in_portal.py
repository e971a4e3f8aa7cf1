"""A stand-in for the desktop settings portal, on the test's own session bus.

It owns the portal's name and serves org.freedesktop.portal.Settings with the settings the test
gives it, as xdg-desktop-portal serves the desktop's own. Read answers like a portal older than
version 2 of the interface, the value wrapped twice; an unknown setting gets the portal's NotFound
error. A test changes a setting with the stand-in's own Change method, which the portal answers
with SettingChanged as the real one does when the user changes it.
Usage: stand_in_portal.py [--silent] [NAMESPACE KEY GVARIANT_TEXT]...
  --silent: take every call and never answer it, as a hung portal does.
  NAMESPACE KEY GVARIANT_TEXT: a setting and its value, e.g. org.freedesktop.appearance
  reduced-motion "uint32 1".
"""

import sys

from gi.repository import Gio, GLib

PORTAL_NAME = "org.freedesktop.portal.Desktop"
PORTAL_PATH = "/org/freedesktop/portal/desktop"
SETTINGS = "org.freedesktop.portal.Settings"
STAND_IN = "org.example.StandInPortal"

INTERFACES = Gio.DBusNodeInfo.new_for_xml(f"""
<node>
  <interface name="{SETTINGS}">
    <method name="Read">
      <arg type="s" name="namespace" direction="in"/>
      <arg type="s" name="key" direction="in"/>
      <arg type="v" name="value" direction="out"/>
    </method>
    <method name="ReadOne">
      <arg type="s" name="namespace" direction="in"/>
      <arg type="s" name="key" direction="in"/>
      <arg type="v" name="value" direction="out"/>
    </method>
    <signal name="SettingChanged">
      <arg type="s" name="namespace"/>
      <arg type="s" name="key"/>
      <arg type="v" name="value"/>
    </signal>
    <property name="version" type="u" access="read"/>
  </interface>
  <interface name="{STAND_IN}">
    <method name="Change">
      <arg type="s" name="namespace" direction="in"/>
      <arg type="s" name="key" direction="in"/>
      <arg type="v" name="value" direction="in"/>
    </method>
  </interface>
</node>""").interfaces

arguments = sys.argv[1:]
silent = arguments[:1] == ["--silent"]
if silent:
    arguments = arguments[1:]
if len(arguments) % 3:
    sys.exit("usage: stand_in_portal.py [--silent] [NAMESPACE KEY GVARIANT_TEXT]...")
settings = {
    (arguments[i], arguments[i + 1]): GLib.Variant.parse(None, arguments[i + 2])
    for i in range(0, len(arguments), 3)
}
unanswered = []  # a hung portal's calls, kept so that they are never answered


def on_call(connection, sender, path, interface, method, parameters, invocation):
    if interface == STAND_IN:
        namespace = parameters.get_child_value(0).get_string()
        key = parameters.get_child_value(1).get_string()
        settings[(namespace, key)] = parameters.get_child_value(2).get_variant()
        connection.emit_signal(None, PORTAL_PATH, SETTINGS, "SettingChanged",
                               GLib.Variant("(ssv)", (namespace, key, settings[(namespace, key)])))
        invocation.return_value(None)
        return
    if silent:
        unanswered.append(invocation)
        return
    namespace, key = parameters.unpack()
    value = settings.get((namespace, key))
    if value is None:
        invocation.return_dbus_error("org.freedesktop.portal.Error.NotFound",
                                     f"Requested setting {namespace}.{key} not found")
    elif method == "Read":
        invocation.return_value(GLib.Variant("(v)", (GLib.Variant("v", value),)))
    else:
        invocation.return_value(GLib.Variant("(v)", (value,)))


def on_property(connection, sender, path, interface, name):
    return GLib.Variant("u", 1)


def on_bus(connection, name):
    for interface in INTERFACES:
        connection.register_object(PORTAL_PATH, interface, on_call, on_property, None)


def on_name(connection, name):
    print("stand-in portal ready", flush=True)


def on_name_lost(connection, name):
    sys.exit(f"stand-in portal: could not own {name}")


Gio.bus_own_name(Gio.BusType.SESSION, PORTAL_NAME, Gio.BusNameOwnerFlags.NONE, on_bus, on_name,
                 on_name_lost)
GLib.MainLoop().run()
