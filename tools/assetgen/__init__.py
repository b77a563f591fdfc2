"""Quorrin's asset generators: every picture, sound, particle file and the font table of the game."""
