<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>DrawRings</name>
    <message>
        <source>Blue over yellow</source>
        <translation>Blauw op geel</translation>
    </message>
    <message>
        <source>Black over yellow</source>
        <translation>Zwart op geel</translation>
    </message>
    <message>
        <source>Black over green</source>
        <translation>Zwart op groen</translation>
    </message>
    <message>
        <source>Red over green</source>
        <translation>Rood op groen</translation>
    </message>
    <message>
        <source>Blue ring</source>
        <translation>Blauwe ring</translation>
    </message>
    <message>
        <source>Black ring</source>
        <translation>Zwarte ring</translation>
    </message>
    <message>
        <source>Red ring</source>
        <translation>Rode ring</translation>
    </message>
    <message>
        <source>Yellow ring</source>
        <translation>Gele ring</translation>
    </message>
    <message>
        <source>Green ring</source>
        <translation>Groene ring</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 van %3</translation>
    </message>
    <message>
        <source>%1, %2 of %3. Finished, five interlaced rings</source>
        <translation>%1, %2 van %3. Klaar, vijf verstrengelde ringen</translation>
    </message>
    <message>
        <source>%1, finished</source>
        <translation>%1, klaar</translation>
    </message>
</context>
<context>
    <name>LoadForm</name>
    <message>
        <source>pentarc: the font %1 is not installed, so the text may not fit its place; install it (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: het lettertype %1 is niet geïnstalleerd, dus de tekst past misschien niet op zijn plaats; installeer het (%2 in Debian en Ubuntu)</translation>
    </message>
    <message>
        <source>pentarc: no font for %1 is installed, so the text shows as boxes; install one (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: er is geen lettertype voor de taal %1 geïnstalleerd, dus de tekst verschijnt als vakjes; installeer er een (%2 in Debian en Ubuntu)</translation>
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
        <translation>Referentieafbeelding</translation>
    </message>
    <message>
        <source>The five rings, with the nine areas they make lettered A to I</source>
        <translation>De vijf ringen, met de negen vlakken die ze vormen gemerkt van A tot I</translation>
    </message>
    <message>
        <source>Drawing area</source>
        <translation>Tekengebied</translation>
    </message>
    <message>
        <source>Empty: Draw rings draws five interlaced rings here, one operation a second</source>
        <translation>Leeg: de knop Tekenen tekent hier vijf verstrengelde ringen, één bewerking per seconde</translation>
    </message>
    <message>
        <source>Draw rings</source>
        <translation>Tekenen</translation>
    </message>
    <message>
        <source>Web site of the Pentarc developers</source>
        <translation>Website van de ontwikkelaars van Pentarc</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Pentarc developers · %1</source>
        <translation>Copyright © 2026 de ontwikkelaars van Pentarc · %1</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Uitleg</translation>
    </message>
    <message>
        <source>What the reference picture was for, how the rings are drawn and why the drawing pauses</source>
        <translation>Waar de referentieafbeelding voor diende, hoe de ringen getekend worden en waarom de tekening pauzeert</translation>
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
        <translation>Een eerder programma gebruikte de afbeelding rechts voor een puzzel: zet de cijfers 1 tot en met 9 zo in de negen vlakken die de ringen vormen dat elke cirkel dezelfde som heeft.

Dit programma verkent hoe je iets tekent dat op het olympische logo lijkt.

De cirkels worden met de bewerking Ellipse op het canvas van een afbeelding getekend; hun grootte en middelpunt zijn op het oog gekozen. Eerst worden de drie bovenste cirkels getekend, dan de onderste twee, zodat de onderste ringen op de bovenste lijken te liggen. Daarna worden kleine stukjes van de bovenste ringen hertekend met de bewerking Arc, zodat ze op de juiste plaatsen over de twee onderste lijken te lopen.

Het programma pauzeert na elke bewerking een seconde, zodat de volgorde te zien is.</translation>
    </message>
    <message>
        <source>This program uses Qt, © The Qt Company Ltd and other contributors, under the GNU LGPL version 3.
The licence texts are in the folder %1</source>
        <translation>Dit programma gebruikt Qt, © The Qt Company Ltd en andere bijdragers, onder de GNU LGPL versie 3.
De licentieteksten staan in de map %1</translation>
    </message>
</context>
</TS>
