/* A launcher's part in a test: asks the Wayland compositor for an xdg-activation token, as a
 * launcher does for the program it starts, and prints it. Optional argument: the app id. */
#include "xdg-activation-v1-client-protocol.h"

#include <wayland-client.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Set by announce during the first roundtrip; it stays null when the compositor lists no
   xdg_activation_v1 global, which main reports with exit status 3. */
static struct xdg_activation_v1 *activation;
/* Heap copy of the token text, filled in by issued; the dispatch loop in main runs until it is
   non-null. */
static char *token;

static void announce(void *data, struct wl_registry *registry, uint32_t name,
                     const char *interface, uint32_t version)
{
    (void)data;
    (void)version;
    /* Binds version 1 whatever version the compositor advertises. */
    if (strcmp(interface, xdg_activation_v1_interface.name) == 0)
        activation = wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1);
}

static void withdraw(void *data, struct wl_registry *registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registryListener = {announce, withdraw};

static void issued(void *data, struct xdg_activation_token_v1 *object, const char *text)
{
    (void)data;
    (void)object;
    /* The string handed to an event handler lives only for the call, so it is copied before the
       handler returns. */
    token = strdup(text);
}

static const struct xdg_activation_token_v1_listener tokenListener = {issued};

int main(int argc, char **argv)
{
    struct wl_display *display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "no Wayland display to connect to\n");
        return 2;
    }
    struct wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, NULL);
    /* One roundtrip has the compositor announce all of its globals before activation is checked. */
    wl_display_roundtrip(display);
    if (!activation) {
        fprintf(stderr, "the compositor offers no xdg_activation_v1\n");
        return 3;
    }
    struct xdg_activation_token_v1 *request = xdg_activation_v1_get_activation_token(activation);
    xdg_activation_token_v1_add_listener(request, &tokenListener, NULL);
    /* The app id is optional and has to be set before the commit below, which sends the request. */
    if (argc > 1)
        xdg_activation_token_v1_set_app_id(request, argv[1]);
    xdg_activation_token_v1_commit(request);
    /* wl_display_dispatch blocks until events arrive; a lost connection returns -1, ends the loop
       with no token and gives exit status 4. */
    while (!token && wl_display_dispatch(display) != -1) {
    }
    if (!token)
        return 4;
    puts(token);
    wl_display_disconnect(display);
    return 0;
}
