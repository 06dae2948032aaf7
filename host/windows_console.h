#pragma once

namespace snoopwick::host {

// Gives the game's output a console: the one of the command prompt that started it, or, under a
// debugger, a new one. Started from the desktop, the game opens no console.
void attachConsoleForOutput();

}  // namespace snoopwick::host
