"""What a screen reader is told of a run, state by state, in the announcements or the renamed
notification."""

NEWS = ["Blue ring", "Black ring", "Red ring", "Yellow ring", "Green ring", "Blue over yellow",
        "Black over yellow", "Black over green", "Red over green, finished"]
