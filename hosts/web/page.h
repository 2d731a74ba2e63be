#pragma once
// The page's functions the C++ half calls (page_library.js hands each to the page's own
// modules). Forms and controls are named by number: a form by the order it was created in, a
// control by its place in its form's list. Places and sizes are in CSS pixels.

#include <cstdint>

extern "C" {
// A form and all its controls, as they are designed: a JSON text (design_json.cpp).
void page_form_created(int form, const char* design);
void page_form_shown(int form, bool shown);
// A control's whole state, sent after any change of it.
void page_control_state(int form, int control, bool visible, int left, int top, const char* caption,
                        const char* picture, const char* name);
// The control with the keyboard focus, and the one the focus ring marks (-1: none).
void page_focus(int form, int focused, int marked);
// The drag outline's box in the form's client area; form -1 takes it away.
void page_outline(int form, int left, int top, int width, int height);
void page_announce(const char* text);
// Blocks until the player has closed the box (through Asyncify).
void page_show_message(const char* caption, const char* text);
// Wakes the page's clock after `delay` milliseconds; a negative delay leaves it asleep.
void page_arm_clock(double delay);
// The page's clock in milliseconds; it stands still while the page is hidden.
double page_clock_now();
void page_ended(bool failed);
}
