<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>DrawRings</name>
    <message>
        <source>Blue over yellow</source>
        <translation>Niebieskie na żółtym</translation>
    </message>
    <message>
        <source>Black over yellow</source>
        <translation>Czarne na żółtym</translation>
    </message>
    <message>
        <source>Black over green</source>
        <translation>Czarne na zielonym</translation>
    </message>
    <message>
        <source>Red over green</source>
        <translation>Czerwone na zielonym</translation>
    </message>
    <message>
        <source>Blue ring</source>
        <translation>Niebieskie koło</translation>
    </message>
    <message>
        <source>Black ring</source>
        <translation>Czarne koło</translation>
    </message>
    <message>
        <source>Red ring</source>
        <translation>Czerwone koło</translation>
    </message>
    <message>
        <source>Yellow ring</source>
        <translation>Żółte koło</translation>
    </message>
    <message>
        <source>Green ring</source>
        <translation>Zielone koło</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 z %3</translation>
    </message>
    <message>
        <source>%1, %2 of %3. Finished, five interlaced rings</source>
        <translation>%1, %2 z %3. Gotowe, pięć splecionych kół</translation>
    </message>
    <message>
        <source>%1, finished</source>
        <translation>%1, gotowe</translation>
    </message>
</context>
<context>
    <name>LoadForm</name>
    <message>
        <source>pentarc: the font %1 is not installed, so the text may not fit its place; install it (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: czcionka %1 nie jest zainstalowana, więc tekst może się nie zmieścić na swoim miejscu; zainstaluj ją (%2 w Debianie i Ubuntu)</translation>
    </message>
    <message>
        <source>pentarc: no font for %1 is installed, so the text shows as boxes; install one (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: nie zainstalowano żadnej czcionki dla języka %1, więc tekst wyświetla się jako kwadraty; zainstaluj jakąś (%2 w Debianie i Ubuntu)</translation>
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
        <translation>Obrazek poglądowy</translation>
    </message>
    <message>
        <source>The five rings, with the nine areas they make lettered A to I</source>
        <translation>Pięć kół i dziewięć tworzonych przez nie pól, oznaczonych literami od A do I</translation>
    </message>
    <message>
        <source>Drawing area</source>
        <translation>Obszar rysowania</translation>
    </message>
    <message>
        <source>Empty: Draw rings draws five interlaced rings here, one operation a second</source>
        <translation>Pusty: przycisk Rysuj narysuje tu pięć splecionych kół, po jednej operacji na sekundę</translation>
    </message>
    <message>
        <source>Draw rings</source>
        <translation>Rysuj</translation>
    </message>
    <message>
        <source>Web site of the Pentarc developers</source>
        <translation>Strona internetowa twórców programu Pentarc</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Pentarc developers · %1</source>
        <translation>Copyright © 2026 twórcy programu Pentarc · %1</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Objaśnienie</translation>
    </message>
    <message>
        <source>What the reference picture was for, how the rings are drawn and why the drawing pauses</source>
        <translation>Do czego służył obrazek poglądowy, jak rysowane są koła i dlaczego rysowanie robi przerwy</translation>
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
        <translation>Wcześniejszy program używał obrazka po prawej do łamigłówki: wpisać cyfry od 1 do 9 w dziewięć pól utworzonych przez koła, tak aby w każdym okręgu suma była taka sama.

Ten program bada sposoby narysowania czegoś, co przypomina logo kół olimpijskich.

Okręgi są rysowane na płótnie obrazka operacją Ellipse; ich wielkości i środki dobrano na oko. Najpierw rysowane są trzy górne okręgi, potem dwa dolne, więc dolne koła zdają się leżeć na trzech górnych. Potem małe fragmenty górnych kół są rysowane ponownie operacją Arc, tak aby w odpowiednich miejscach zdawały się przechodzić nad dwoma dolnymi.

Po każdej operacji program czeka sekundę, aby było widać ich kolejność.</translation>
    </message>
    <message>
        <source>This program uses Qt, © The Qt Company Ltd and other contributors, under the GNU LGPL version 3.
The licence texts are in the folder %1</source>
        <translation>Ten program korzysta z Qt, © The Qt Company Ltd i inni współtwórcy, na licencji GNU LGPL w wersji 3.
Teksty licencji znajdują się w folderze %1</translation>
    </message>
</context>
</TS>
