"""Draws the game's pictures; make_images.py, one folder up, is the way in."""
