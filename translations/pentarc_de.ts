<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>DrawRings</name>
    <message>
        <source>Blue over yellow</source>
        <translation>Blau über Gelb</translation>
    </message>
    <message>
        <source>Black over yellow</source>
        <translation>Schwarz über Gelb</translation>
    </message>
    <message>
        <source>Black over green</source>
        <translation>Schwarz über Grün</translation>
    </message>
    <message>
        <source>Red over green</source>
        <translation>Rot über Grün</translation>
    </message>
    <message>
        <source>Blue ring</source>
        <translation>Blauer Ring</translation>
    </message>
    <message>
        <source>Black ring</source>
        <translation>Schwarzer Ring</translation>
    </message>
    <message>
        <source>Red ring</source>
        <translation>Roter Ring</translation>
    </message>
    <message>
        <source>Yellow ring</source>
        <translation>Gelber Ring</translation>
    </message>
    <message>
        <source>Green ring</source>
        <translation>Grüner Ring</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 von %3</translation>
    </message>
    <message>
        <source>%1, %2 of %3. Finished, five interlaced rings</source>
        <translation>%1, %2 von %3. Fertig, fünf verschlungene Ringe</translation>
    </message>
    <message>
        <source>%1, finished</source>
        <translation>%1, fertig</translation>
    </message>
</context>
<context>
    <name>LoadForm</name>
    <message>
        <source>pentarc: the font %1 is not installed, so the text may not fit its place; install it (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: Die Schrift %1 ist nicht installiert, daher passt der Text möglicherweise nicht in seinen Bereich; bitte installieren (%2 unter Debian und Ubuntu)</translation>
    </message>
    <message>
        <source>pentarc: no font for %1 is installed, so the text shows as boxes; install one (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: Für die Sprache %1 ist keine Schrift installiert, daher erscheint der Text als Kästchen; bitte eine installieren (%2 unter Debian und Ubuntu)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Pentarc</source>
        <translation>Pentarc</translation>
    </message>
    <message>
        <source>Reference picture</source>
        <translation>Referenzbild</translation>
    </message>
    <message>
        <source>The five rings, with the nine areas they make lettered A to I</source>
        <translation>Die fünf Ringe; die neun Flächen, die sie bilden, mit A bis I beschriftet</translation>
    </message>
    <message>
        <source>Drawing area</source>
        <translation>Zeichenfläche</translation>
    </message>
    <message>
        <source>Empty: Draw rings draws five interlaced rings here, one operation a second</source>
        <translation>Leer: Die Schaltfläche Zeichnen zeichnet hier fünf verschlungene Ringe, eine Operation pro Sekunde</translation>
    </message>
    <message>
        <source>Draw rings</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Web site of the Pentarc developers</source>
        <translation>Website der Pentarc-Entwickler</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Pentarc developers · %1</source>
        <translation>Copyright © 2026 die Pentarc-Entwickler · %1</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Erklärung</translation>
    </message>
    <message>
        <source>What the reference picture was for, how the rings are drawn and why the drawing pauses</source>
        <translation>Wofür das Referenzbild diente, wie die Ringe gezeichnet werden und warum die Zeichnung pausiert</translation>
    </message>
    <message>
        <source>An earlier program used the picture at
the right for a puzzle: put the digits
1 to 9 in the nine areas the rings make
so that every circle holds the same sum.

This program explores ways to draw
something that resembles the Olympic
rings logo.

The circles are drawn on a picture&apos;s
canvas with the Ellipse operation; their
sizes and centres were chosen by eye.
The three upper circles are drawn first,
then the lower two, so the lower rings
seem to lie on top of the upper three.
Then small pieces of the upper rings are
redrawn with the Arc operation, so that
those rings seem to pass over the two
lower rings at the right places.

The program pauses for a second after
each operation so that the order of the
operations can be seen.
 </source>
        <translation>Ein früheres Programm nutzte das Bild rechts für ein Rätsel: die Ziffern 1 bis 9 so auf die neun Flächen der Ringe verteilen, dass jeder Kreis dieselbe Summe ergibt.

Dieses Programm erkundet, wie man etwas zeichnen kann, das dem Logo der Olympischen Ringe ähnelt.

Die Kreise werden mit der Operation Ellipse auf die Zeichenfläche eines Bildes gezeichnet; Größen und Mittelpunkte sind nach Augenmaß gewählt. Zuerst kommen die drei oberen Kreise, dann die zwei unteren, sodass die unteren Ringe auf den oberen zu liegen scheinen. Dann werden kleine Stücke der oberen Ringe mit der Operation Arc neu gezeichnet, sodass sie an den richtigen Stellen über die unteren zu laufen scheinen.

Nach jeder Operation hält das Programm eine Sekunde inne, damit man die Reihenfolge sieht.</translation>
    </message>
    <message>
        <source>This program uses Qt, © The Qt Company Ltd and other contributors, under the GNU LGPL version 3.
The licence texts are in the folder %1</source>
        <translation>Dieses Programm verwendet Qt, © The Qt Company Ltd und weitere Mitwirkende, unter der GNU LGPL Version 3.
Die Lizenztexte liegen im Ordner %1</translation>
    </message>
</context>
</TS>
