// Starts the game: loads the program (zorgaly.js and zorgaly.wasm), gives it the page, and says
// on the page, in Russian, whatever keeps it from starting or ends it.

import * as box from "./box.js";
import * as clock from "./clock.js";
import * as forms from "./forms.js";
import { announce } from "./news.js";
import { fail } from "./failure.js";
import { connect, end } from "./program.js";
import { watchForm, watchKeys } from "./input.js";
import { keepForOffline } from "./offline.js";

// The page functions the program calls (its page.h), by page_library.js.
const page = {
  formCreated(id, design) {
    watchForm(forms.formCreated(id, design));
  },
  formShown: forms.formShown,
  controlState: forms.controlState,
  focus: forms.focus,
  outline: forms.outline,
  announce,
  showMessage: box.showMessage,
  armClock: clock.arm,
  clockNow: clock.now,
  ended(failed) {
    end();
    box.dismiss();
    forms.closeAll();
    document.getElementById("end-text").textContent = failed
      ? "Игра остановлена из-за ошибки."
      : "Игра окончена.";
    const shown = document.getElementById("end");
    shown.hidden = false;
    document.getElementById("again").focus();
  },
};

document.getElementById("again").addEventListener("click", () => location.reload());

// The program's WebAssembly, fetched so that what went wrong can be said: a file missing, or
// served as something else than WebAssembly.
function instantiateWasm(imports, receive) {
  const file = "zorgaly.wasm";
  fetch(new URL(file, import.meta.url))
    .then((response) => {
      if (!response.ok) throw new Error(`Сервер не отдал файл ${file} (ответ ${response.status}).`);
      const type = response.headers.get("Content-Type") ?? "";
      if (!type.startsWith("application/wasm"))
        throw new Error(`Сервер отдал файл ${file} как «${type || "без типа"}», а не как application/wasm.`);
      return WebAssembly.instantiateStreaming(response, imports);
    })
    .then(({ instance, module }) => receive(instance, module))
    .catch((error) => fail(`Не удалось загрузить программу игры. ${error.message}`));
  return {};
}

async function start() {
  let createProgram;
  try {
    ({ default: createProgram } = await import("./zorgaly.js"));
  } catch {
    fail("Не удалось загрузить программу игры (zorgaly.js): сервер не отдал файл или отдал его не как JavaScript.");
    return;
  }
  const program = {
    page,
    instantiateWasm,
    onAbort: () => fail("Программа игры остановилась с ошибкой. Обновите страницу, чтобы начать заново."),
  };
  // The program's main() shows the first form as soon as it has loaded; the keys are watched
  // from then on, when the program can name its keys.
  connect(program);
  await createProgram(program);
  watchKeys();
  // Once the game runs, so that keeping it never slows its first showing.
  keepForOffline();
}

start();
