<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>DrawRings</name>
    <message>
        <source>Blue over yellow</source>
        <translation>Kék a sárgán</translation>
    </message>
    <message>
        <source>Black over yellow</source>
        <translation>Fekete a sárgán</translation>
    </message>
    <message>
        <source>Black over green</source>
        <translation>Fekete a zöldön</translation>
    </message>
    <message>
        <source>Red over green</source>
        <translation>Piros a zöldön</translation>
    </message>
    <message>
        <source>Blue ring</source>
        <translation>Kék karika</translation>
    </message>
    <message>
        <source>Black ring</source>
        <translation>Fekete karika</translation>
    </message>
    <message>
        <source>Red ring</source>
        <translation>Piros karika</translation>
    </message>
    <message>
        <source>Yellow ring</source>
        <translation>Sárga karika</translation>
    </message>
    <message>
        <source>Green ring</source>
        <translation>Zöld karika</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2/%3</translation>
    </message>
    <message>
        <source>%1, %2 of %3. Finished, five interlaced rings</source>
        <translation>%1, %2/%3. Kész, öt egymásba fonódó karika</translation>
    </message>
    <message>
        <source>%1, finished</source>
        <translation>%1, kész</translation>
    </message>
</context>
<context>
    <name>LoadForm</name>
    <message>
        <source>pentarc: the font %1 is not installed, so the text may not fit its place; install it (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: a(z) %1 betűkészlet nincs telepítve, ezért a szöveg talán nem fér el a helyén; telepítse (Debianon és Ubuntun: %2)</translation>
    </message>
    <message>
        <source>pentarc: no font for %1 is installed, so the text shows as boxes; install one (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: nincs telepítve betűkészlet a(z) %1 nyelvhez, ezért a szöveg négyzetekként jelenik meg; telepítsen egyet (Debianon és Ubuntun: %2)</translation>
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
        <translation>Mintakép</translation>
    </message>
    <message>
        <source>The five rings, with the nine areas they make lettered A to I</source>
        <translation>Az öt karika és az általuk alkotott kilenc mező, A-tól I-ig betűkkel jelölve</translation>
    </message>
    <message>
        <source>Drawing area</source>
        <translation>Rajzterület</translation>
    </message>
    <message>
        <source>Empty: Draw rings draws five interlaced rings here, one operation a second</source>
        <translation>Üres: a Rajzolás gomb öt egymásba fonódó karikát rajzol ide, másodpercenként egy műveletet</translation>
    </message>
    <message>
        <source>Draw rings</source>
        <translation>Rajzolás</translation>
    </message>
    <message>
        <source>Web site of the Pentarc developers</source>
        <translation>A Pentarc fejlesztőinek webhelye</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Pentarc developers · %1</source>
        <translation>Copyright © 2026 a Pentarc fejlesztői · %1</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Magyarázat</translation>
    </message>
    <message>
        <source>What the reference picture was for, how the rings are drawn and why the drawing pauses</source>
        <translation>Mire szolgált a mintakép, hogyan készülnek a karikák, és miért áll meg a rajzolás</translation>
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
        <translation>Egy korábbi program a jobb oldali képet egy fejtörőhöz használta: az 1–9 számjegyeket kellett a karikák alkotta kilenc mezőbe írni úgy, hogy minden kör összege ugyanannyi legyen.

Ez a program azt próbálja ki, hogyan lehet az olimpiai karikák emblémájához hasonlót rajzolni.

A köröket az Ellipse művelet rajzolja egy kép vásznára; méretüket és középpontjukat szemre választottuk. Előbb a három felső kör készül el, aztán a két alsó, így az alsó karikák mintha a három felsőn feküdnének. Ezután az Arc művelet újrarajzolja a felső karikák kis darabjait, hogy úgy tűnjön, mintha ezek a karikák a megfelelő helyeken a két alsó fölött haladnának át.

A program minden művelet után egy másodpercre megáll, hogy látni lehessen a műveletek sorrendjét.</translation>
    </message>
    <message>
        <source>This program uses Qt, © The Qt Company Ltd and other contributors, under the GNU LGPL version 3.
The licence texts are in the folder %1</source>
        <translation>Ez a program a Qt-t használja (© The Qt Company Ltd és más közreműködők) a GNU LGPL 3. verziója szerint.
A licencek szövege itt található: %1</translation>
    </message>
</context>
</TS>
