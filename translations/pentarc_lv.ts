<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv">
<context>
    <name>DrawRings</name>
    <message>
        <source>Blue over yellow</source>
        <translation>Zils pār dzeltenu</translation>
    </message>
    <message>
        <source>Black over yellow</source>
        <translation>Melns pār dzeltenu</translation>
    </message>
    <message>
        <source>Black over green</source>
        <translation>Melns pār zaļu</translation>
    </message>
    <message>
        <source>Red over green</source>
        <translation>Sarkans pār zaļu</translation>
    </message>
    <message>
        <source>Blue ring</source>
        <translation>Zils gredzens</translation>
    </message>
    <message>
        <source>Black ring</source>
        <translation>Melns gredzens</translation>
    </message>
    <message>
        <source>Red ring</source>
        <translation>Sarkans gredzens</translation>
    </message>
    <message>
        <source>Yellow ring</source>
        <translation>Dzeltens gredzens</translation>
    </message>
    <message>
        <source>Green ring</source>
        <translation>Zaļš gredzens</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 no %3</translation>
    </message>
    <message>
        <source>%1, %2 of %3. Finished, five interlaced rings</source>
        <translation>%1, %2 no %3. Gatavs, pieci savīti gredzeni</translation>
    </message>
    <message>
        <source>%1, finished</source>
        <translation>%1, gatavs</translation>
    </message>
</context>
<context>
    <name>LoadForm</name>
    <message>
        <source>pentarc: the font %1 is not installed, so the text may not fit its place; install it (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: fonts %1 nav instalēts, tāpēc teksts var neietilpt savā vietā; instalējiet to (%2 Debian un Ubuntu)</translation>
    </message>
    <message>
        <source>pentarc: no font for %1 is installed, so the text shows as boxes; install one (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: valodai %1 nav instalēts neviens fonts, tāpēc teksts tiek rādīts kā kvadrātiņi; instalējiet kādu (%2 Debian un Ubuntu)</translation>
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
        <translation>Paraugattēls</translation>
    </message>
    <message>
        <source>The five rings, with the nine areas they make lettered A to I</source>
        <translation>Pieci gredzeni ar deviņiem to veidotajiem laukumiem, kas apzīmēti ar burtiem no A līdz I</translation>
    </message>
    <message>
        <source>Drawing area</source>
        <translation>Zīmēšanas laukums</translation>
    </message>
    <message>
        <source>Empty: Draw rings draws five interlaced rings here, one operation a second</source>
        <translation>Tukšs: poga Zīmēt šeit uzzīmē piecus savītus gredzenus, vienu darbību sekundē</translation>
    </message>
    <message>
        <source>Draw rings</source>
        <translation>Zīmēt</translation>
    </message>
    <message>
        <source>Web site of the Pentarc developers</source>
        <translation>Pentarc izstrādātāju tīmekļa vietne</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Pentarc developers · %1</source>
        <translation>Copyright © 2026 Pentarc izstrādātāji · %1</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Skaidrojums</translation>
    </message>
    <message>
        <source>What the reference picture was for, how the rings are drawn and why the drawing pauses</source>
        <translation>Kam kalpoja paraugattēls, kā tiek zīmēti gredzeni un kāpēc zīmēšana apstājas</translation>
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
        <translation>Kāda agrāka programma izmantoja attēlu pa labi mīklai: cipari no 1 līdz 9 jāieraksta deviņos gredzenu veidotajos laukumos tā, lai katrā aplī summa būtu vienāda.

Šī programma pēta veidus, kā uzzīmēt kaut ko līdzīgu olimpisko gredzenu logotipam.

Uz attēla audekla ar darbību Ellipse zīmē katru apli; tā izmērs un centrs izvēlēti uz aci. Vispirms zīmē trīs augšējos, tad divus apakšējos, tāpēc izskatās, ka apakšējie gredzeni atrodas virs trim augšējiem. Pēc tam augšējo gredzenu mazus gabalus pārzīmē ar darbību Arc, lai šie gredzeni pareizajās vietās it kā ietu pāri abiem apakšējiem.

Pēc katras darbības programma uz sekundi apstājas, lai būtu redzama darbību secība.</translation>
    </message>
    <message>
        <source>This program uses Qt, © The Qt Company Ltd and other contributors, under the GNU LGPL version 3.
The licence texts are in the folder %1</source>
        <translation>Šī programma izmanto Qt, © The Qt Company Ltd un citi līdzstrādnieki, saskaņā ar GNU LGPL 3. versiju.
Licenču teksti atrodas mapē %1</translation>
    </message>
</context>
</TS>
