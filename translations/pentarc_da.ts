<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>DrawRings</name>
    <message>
        <source>Blue over yellow</source>
        <translation>Blå over gul</translation>
    </message>
    <message>
        <source>Black over yellow</source>
        <translation>Sort over gul</translation>
    </message>
    <message>
        <source>Black over green</source>
        <translation>Sort over grøn</translation>
    </message>
    <message>
        <source>Red over green</source>
        <translation>Rød over grøn</translation>
    </message>
    <message>
        <source>Blue ring</source>
        <translation>Blå ring</translation>
    </message>
    <message>
        <source>Black ring</source>
        <translation>Sort ring</translation>
    </message>
    <message>
        <source>Red ring</source>
        <translation>Rød ring</translation>
    </message>
    <message>
        <source>Yellow ring</source>
        <translation>Gul ring</translation>
    </message>
    <message>
        <source>Green ring</source>
        <translation>Grøn ring</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 af %3</translation>
    </message>
    <message>
        <source>%1, %2 of %3. Finished, five interlaced rings</source>
        <translation>%1, %2 af %3. Færdig, fem sammenflettede ringe</translation>
    </message>
    <message>
        <source>%1, finished</source>
        <translation>%1, færdig</translation>
    </message>
</context>
<context>
    <name>LoadForm</name>
    <message>
        <source>pentarc: the font %1 is not installed, so the text may not fit its place; install it (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: skrifttypen %1 er ikke installeret, så teksten passer måske ikke på sin plads; installer den (%2 i Debian og Ubuntu)</translation>
    </message>
    <message>
        <source>pentarc: no font for %1 is installed, so the text shows as boxes; install one (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: der er ingen skrifttype installeret til sproget %1, så teksten vises som firkanter; installer en (%2 i Debian og Ubuntu)</translation>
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
        <translation>Referencebillede</translation>
    </message>
    <message>
        <source>The five rings, with the nine areas they make lettered A to I</source>
        <translation>De fem ringe, med de ni felter, de danner, mærket A til I</translation>
    </message>
    <message>
        <source>Drawing area</source>
        <translation>Tegneområde</translation>
    </message>
    <message>
        <source>Empty: Draw rings draws five interlaced rings here, one operation a second</source>
        <translation>Tomt: Knappen Tegn tegner her fem sammenflettede ringe, én operation i sekundet</translation>
    </message>
    <message>
        <source>Draw rings</source>
        <translation>Tegn</translation>
    </message>
    <message>
        <source>Web site of the Pentarc developers</source>
        <translation>Websted for Pentarc-udviklerne</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Pentarc developers · %1</source>
        <translation>Copyright © 2026 Pentarc-udviklerne · %1</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Forklaring</translation>
    </message>
    <message>
        <source>What the reference picture was for, how the rings are drawn and why the drawing pauses</source>
        <translation>Hvad referencebilledet var til, hvordan ringene tegnes, og hvorfor tegningen holder pauser</translation>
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
        <translation>Et tidligere program brugte billedet til højre til en gåde: at sætte cifrene 1 til 9 i de ni felter, som ringene danner, så hver cirkel giver samme sum.

Dette program udforsker måder at tegne noget på, der ligner logoet med de olympiske ringe.

Cirklerne tegnes på et billedes lærred med operationen Ellipse; deres størrelser og centre er valgt efter øjemål. De tre øverste cirkler tegnes først, derefter de to nederste, så de nederste ringe ser ud til at ligge oven på de tre øverste. Derefter gentegnes små stykker af de øverste ringe med operationen Arc, så de ringe ser ud til at gå over de to nederste ringe de rigtige steder.

Programmet holder et sekunds pause efter hver operation, så man kan se operationernes rækkefølge.</translation>
    </message>
    <message>
        <source>This program uses Qt, © The Qt Company Ltd and other contributors, under the GNU LGPL version 3.
The licence texts are in the folder %1</source>
        <translation>Dette program bruger Qt, © The Qt Company Ltd og andre bidragydere, under GNU LGPL version 3.
Licensteksterne ligger i mappen %1</translation>
    </message>
</context>
</TS>
