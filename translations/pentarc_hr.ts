<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr">
<context>
    <name>DrawRings</name>
    <message>
        <source>Blue over yellow</source>
        <translation>Plavi preko žutog</translation>
    </message>
    <message>
        <source>Black over yellow</source>
        <translation>Crni preko žutog</translation>
    </message>
    <message>
        <source>Black over green</source>
        <translation>Crni preko zelenog</translation>
    </message>
    <message>
        <source>Red over green</source>
        <translation>Crveni preko zelenog</translation>
    </message>
    <message>
        <source>Blue ring</source>
        <translation>Plavi krug</translation>
    </message>
    <message>
        <source>Black ring</source>
        <translation>Crni krug</translation>
    </message>
    <message>
        <source>Red ring</source>
        <translation>Crveni krug</translation>
    </message>
    <message>
        <source>Yellow ring</source>
        <translation>Žuti krug</translation>
    </message>
    <message>
        <source>Green ring</source>
        <translation>Zeleni krug</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 od %3</translation>
    </message>
    <message>
        <source>%1, %2 of %3. Finished, five interlaced rings</source>
        <translation>%1, %2 od %3. Gotovo, pet isprepletenih krugova</translation>
    </message>
    <message>
        <source>%1, finished</source>
        <translation>%1, gotovo</translation>
    </message>
</context>
<context>
    <name>LoadForm</name>
    <message>
        <source>pentarc: the font %1 is not installed, so the text may not fit its place; install it (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: font %1 nije instaliran pa tekst možda neće stati na svoje mjesto; instalirajte ga (%2 na Debianu i Ubuntuu)</translation>
    </message>
    <message>
        <source>pentarc: no font for %1 is installed, so the text shows as boxes; install one (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: za jezik %1 nije instaliran nijedan font pa se tekst prikazuje kao kvadratići; instalirajte neki (%2 na Debianu i Ubuntuu)</translation>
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
        <translation>Referentna slika</translation>
    </message>
    <message>
        <source>The five rings, with the nine areas they make lettered A to I</source>
        <translation>Pet krugova i devet polja koja tvore, označenih slovima od A do I</translation>
    </message>
    <message>
        <source>Drawing area</source>
        <translation>Područje crtanja</translation>
    </message>
    <message>
        <source>Empty: Draw rings draws five interlaced rings here, one operation a second</source>
        <translation>Prazno: gumb Crtaj ovdje crta pet isprepletenih krugova, jednu operaciju u sekundi</translation>
    </message>
    <message>
        <source>Draw rings</source>
        <translation>Crtaj</translation>
    </message>
    <message>
        <source>Web site of the Pentarc developers</source>
        <translation>Web-stranice razvijatelja programa Pentarc</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Pentarc developers · %1</source>
        <translation>Copyright © 2026 razvijatelji programa Pentarc · %1</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Objašnjenje</translation>
    </message>
    <message>
        <source>What the reference picture was for, how the rings are drawn and why the drawing pauses</source>
        <translation>Čemu je služila referentna slika, kako se krugovi crtaju i zašto crtanje zastaje</translation>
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
        <translation>Jedan raniji program koristio je sliku desno za zagonetku: rasporediti znamenke od 1 do 9 u devet polja koja tvore krugovi tako da svaka kružnica ima isti zbroj.

Ovaj program istražuje načine da se nacrta nešto nalik logotipu olimpijskih krugova.

Kružnice se crtaju na platnu slike operacijom Ellipse; njihove veličine i središta odabrani su odoka. Najprije se crtaju tri gornje kružnice, zatim dvije donje, pa se čini da donji krugovi leže na tri gornja. Zatim se mali dijelovi gornjih krugova ponovno crtaju operacijom Arc, tako da se čini da ti krugovi na pravim mjestima prelaze preko dvaju donjih krugova.

Program nakon svake operacije zastane na sekundu kako bi se vidio redoslijed operacija.</translation>
    </message>
    <message>
        <source>This program uses Qt, © The Qt Company Ltd and other contributors, under the GNU LGPL version 3.
The licence texts are in the folder %1</source>
        <translation>Ovaj program koristi Qt, © The Qt Company Ltd i drugi suradnici, pod licencom GNU LGPL inačice 3.
Tekstovi licenci nalaze se u mapi %1</translation>
    </message>
</context>
</TS>
