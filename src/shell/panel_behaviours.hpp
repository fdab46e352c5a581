#pragma once

namespace lv {

class SymbolLibrary;

// Binds the menu panel, the help overlay buttons, the privacy link and the exit dialog.
void registerPanelBehaviours(SymbolLibrary& library);

}  // namespace lv
