#pragma once

namespace lv {

class SymbolLibrary;

// Binds the menu panel, the help overlay buttons, the privacy link and the exit dialog.
class Ads;

// The menus and overlays act on the main object they are registered for.
void registerPanelBehaviours(SymbolLibrary& library, Ads& ads);

}  // namespace lv
