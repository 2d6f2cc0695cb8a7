/*
 * Brings one of our windows forward for a second start, choosing the route by Qt's platform name.
 * On Wayland the xdg-activation token goes into the environment before activateWindow, so Qt's
 * plugin can use it. Under X11, after activateWindow, the window gets the startup id as a
 * property, asks the window manager for activation at the launch's time, announces the launch
 * complete in twenty-byte chunks, then flushes.
 */
#include "main/windowactivation.h"

#include "lock/raisechannel.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, false,
                                                            uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    // A failed request gives no reply, so the name maps to XCB_ATOM_NONE; freeing a null reply
    // does nothing.
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

// The time of the user's action that started the launch: a startup id ends in "_TIME<n>".
xcb_timestamp_t launchTime(const QByteArray &startupId)
{
    const qsizetype at = startupId.lastIndexOf("_TIME");
    bool ok = false;
    // For an id "x_TIME12345", mid starts after the five letters of "_TIME" and gives 12345; no
    // marker or non-digits leave ok false, so the current time is used.
    const uint time = at >= 0 ? startupId.mid(at + 5).toUInt(&ok) : 0;
    return ok ? time : XCB_CURRENT_TIME;
}

xcb_client_message_event_t clientMessage(xcb_window_t window, xcb_atom_t type, uint8_t format)
{
    xcb_client_message_event_t message;
    // Zeroing first means a short final chunk ends in zero bytes, not leftover stack contents.
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = format;
    message.window = window;
    message.type = type;
    return message;
}

// Startup notification's "remove" message, twenty bytes a client message, the first of type
// _NET_STARTUP_INFO_BEGIN: the launch is complete, and the launcher's busy pointer ends.
void sayLaunchComplete(xcb_connection_t *connection, xcb_window_t root, xcb_window_t window,
                       const QByteArray &startupId)
{
    // The terminating zero travels with the text; a 30-byte text goes as bytes 0–19 then 20–29.
    const QByteArray text = "remove: ID=" + startupId + '\0';
    xcb_atom_t type = atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(connection, "_NET_STARTUP_INFO");
    for (qsizetype sent = 0; sent < text.size(); sent += 20) {
        xcb_client_message_event_t message = clientMessage(window, type, 8);
        std::memcpy(message.data.data8, text.constData() + sent,
                    size_t(qMin<qsizetype>(20, text.size() - sent)));
        xcb_send_event(connection, false, root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char *>(&message));
        // Only the first chunk carries the BEGIN type; the rest continue it.
        type = more;
    }
}

void activateOnX11(QWidget *window, const QByteArray &startupId)
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    // Not connected to an X server: nothing to send.
    if (!connection)
        return;
    const xcb_window_t id = xcb_window_t(window->winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom(connection, "_NET_STARTUP_ID"),
                        atom(connection, "UTF8_STRING"), 8, uint32_t(startupId.size()),
                        startupId.constData());
    // Asked as the application itself (source 1), at the time of the user's action.
    xcb_client_message_event_t activate = clientMessage(id, atom(connection, "_NET_ACTIVE_WINDOW"),
                                                        32);
    activate.data.data32[0] = 1;
    activate.data.data32[1] = launchTime(startupId);
    xcb_send_event(connection, false, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&activate));
    sayLaunchComplete(connection, root, id, startupId);
    // Without the flush the requests could sit in xcb's buffer.
    xcb_flush(connection);
}

} // namespace

void activateWithToken(QWidget *window, const LaunchToken &token)
{
    const QString platform = QGuiApplication::platformName();
    // Set before activateWindow, so the plugin finds it on this activation.
    if (platform.startsWith(u"wayland"_s) && !token.xdgActivation.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", token.xdgActivation);
    window->activateWindow();
    if (platform == u"xcb"_s && !token.startupId.isEmpty())
        activateOnX11(window, token.startupId);
}
