"""What a screen reader is told of a run, state by state, in the announcements or the renamed
notification; the button's caption, which names it; and what Orca says as it starts; in
English and in each language a test hears the program in."""

NEWS = ["Blue ring", "Black ring", "Red ring", "Yellow ring", "Green ring", "Blue over yellow",
        "Black over yellow", "Black over green", "Red over green, finished"]

NEWS_IN = {
    "en": NEWS,
    "de": ["Blauer Ring", "Schwarzer Ring", "Roter Ring", "Gelber Ring", "Grüner Ring",
           "Blau über Gelb", "Schwarz über Gelb", "Schwarz über Grün", "Rot über Grün, fertig"],
}
CAPTIONS = {"en": "Draw rings", "de": "Zeichnen"}
# What Orca says as it starts, in its session's language.
ORCA_ON = {"en": "Screen reader on", "de": "Bildschirmleser an"}
