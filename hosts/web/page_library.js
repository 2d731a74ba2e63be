// The page functions of page.h, linked into the program by emscripten (--js-library). Each
// hands its values on to the page's modules, which set Module.page before the program starts.

mergeInto(LibraryManager.library, {
  page_form_created: function (form, design) {
    Module.page.formCreated(form, JSON.parse(UTF8ToString(design)));
  },
  page_form_shown: function (form, shown) {
    Module.page.formShown(form, !!shown);
  },
  page_control_state: function (form, control, visible, left, top, caption, picture, name) {
    Module.page.controlState(form, control, {
      visible: !!visible, left: left, top: top,
      caption: UTF8ToString(caption), picture: UTF8ToString(picture), name: UTF8ToString(name),
    });
  },
  page_focus: function (form, focused, marked) {
    Module.page.focus(form, focused, marked);
  },
  page_outline: function (form, left, top, width, height) {
    Module.page.outline(form, { left: left, top: top, width: width, height: height });
  },
  page_announce: function (text) {
    Module.page.announce(UTF8ToString(text));
  },
  page_show_message: function (caption, text) {
    // Read before the stack unwinds: the strings live on it.
    var boxCaption = UTF8ToString(caption), boxText = UTF8ToString(text);
    return Asyncify.handleSleep(function (wakeUp) {
      Module.page.showMessage(boxCaption, boxText, function () { wakeUp(); });
    });
  },
  page_arm_clock: function (delay) {
    Module.page.armClock(delay);
  },
  page_clock_now: function () {
    return Module.page.clockNow();
  },
  page_ended: function (failed) {
    Module.page.ended(!!failed);
  },
});
