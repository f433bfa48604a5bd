"""Draws and packs glyphs; make_fonts.py, one folder up, is the way in."""
