"""Synthesises sound; make_sounds.py, one folder up, is the way in."""
