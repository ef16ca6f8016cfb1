#pragma once
// The live-position panel run modally, for the main menu: its panel type
// shares its name with the menu's command, so the command sees only this.
class CWnd;

void AbrirPanelPosicion(CWnd* padre);
