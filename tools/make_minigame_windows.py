#!/usr/bin/env python3
"""Writes the mini-game announcement windows' templates (the one a level start shows when the snake
arena opens), in the frame of the shop's dialogs.

Run from the repository root: python3 tools/make_minigame_windows.py
"""
from make_shop_windows import WINDOWS, close_button, small_dialog
from ui_template import Document


def snake_game_available_window():
    doc = Document()
    window, panel = small_dialog(doc, "WindowSnakeGameAvailable", 800, "snake_game_available", "Sprites/Star",
                                 "snake_game_available_description")
    close_button(panel, window.add("WindowSnakeGameAvailable"))
    doc.write(WINDOWS / "WindowSnakeGameAvailablePrefab.json")


if __name__ == "__main__":
    snake_game_available_window()
