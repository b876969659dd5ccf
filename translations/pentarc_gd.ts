<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gd">
<context>
    <name>DrawRings</name>
    <message>
        <source>Blue over yellow</source>
        <translation>Gorm os cionn buidhe</translation>
    </message>
    <message>
        <source>Black over yellow</source>
        <translation>Dubh os cionn buidhe</translation>
    </message>
    <message>
        <source>Black over green</source>
        <translation>Dubh os cionn uaine</translation>
    </message>
    <message>
        <source>Red over green</source>
        <translation>Dearg os cionn uaine</translation>
    </message>
    <message>
        <source>Blue ring</source>
        <translation>Fàinne gorm</translation>
    </message>
    <message>
        <source>Black ring</source>
        <translation>Fàinne dubh</translation>
    </message>
    <message>
        <source>Red ring</source>
        <translation>Fàinne dearg</translation>
    </message>
    <message>
        <source>Yellow ring</source>
        <translation>Fàinne buidhe</translation>
    </message>
    <message>
        <source>Green ring</source>
        <translation>Fàinne uaine</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 à %3</translation>
    </message>
    <message>
        <source>%1, %2 of %3. Finished, five interlaced rings</source>
        <translation>%1, %2 à %3. Deiseil, còig fàinneachan eadar-fhighte</translation>
    </message>
    <message>
        <source>%1, finished</source>
        <translation>%1, deiseil</translation>
    </message>
</context>
<context>
    <name>LoadForm</name>
    <message>
        <source>pentarc: the font %1 is not installed, so the text may not fit its place; install it (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: chan eil an cruth-clò %1 stàlaichte, mar sin dh’fhaoidte nach bi àite gu leòr aig an teacsa; stàlaich e (%2 air Debian is Ubuntu)</translation>
    </message>
    <message>
        <source>pentarc: no font for %1 is installed, so the text shows as boxes; install one (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: chan eil cruth-clò airson a’ chànain %1 stàlaichte, mar sin chithear an teacsa mar bhogsaichean; stàlaich fear (%2 air Debian is Ubuntu)</translation>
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
        <translation>Dealbh-iomraidh</translation>
    </message>
    <message>
        <source>The five rings, with the nine areas they make lettered A to I</source>
        <translation>Na còig fàinneachan, leis na naoi raointean a nì iad air an comharrachadh le A gu I</translation>
    </message>
    <message>
        <source>Drawing area</source>
        <translation>Raon-tarraing</translation>
    </message>
    <message>
        <source>Empty: Draw rings draws five interlaced rings here, one operation a second</source>
        <translation>Falamh: tarraingidh am putan Tarraing còig fàinneachan eadar-fhighte an-seo, aon ghnìomh gach diog</translation>
    </message>
    <message>
        <source>Draw rings</source>
        <translation>Tarraing</translation>
    </message>
    <message>
        <source>Web site of the Pentarc developers</source>
        <translation>Làrach-lìn luchd-leasachaidh Pentarc</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Pentarc developers · %1</source>
        <translation>Copyright © 2026 luchd-leasachaidh Pentarc · %1</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Mìneachadh</translation>
    </message>
    <message>
        <source>What the reference picture was for, how the rings are drawn and why the drawing pauses</source>
        <translation>Dè am feum a bh’ anns an dealbh-iomraidh, mar a thèid na fàinneachan a tharraing is carson a nì an tarraing stad</translation>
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
        <translation>Chleachd prògram nas sine an dealbh air an taobh deas airson tòimhseachain: na figearan 1–9 a chur sna naoi raointean a nì na fàinneachan ach am bi an aon suim anns gach cearcall.

Tha am prògram seo a’ feuchainn air rud coltach ri suaicheantas nam fàinneachan Oilimpigeach a tharraing.

Tarraingear na cearcaill air canabhas deilbh leis a’ ghnìomh Ellipse; chaidh am meud is am meadhan a thaghadh a-rèir sùla. Tarraingear na trì àrda an toiseach, an uair sin an dà ìosal, agus mar sin tha coltas gu bheil na fàinneachan ìosal air muin nan àrda. An uair sin ath-tharraingear pìosan beaga dhe na fàinneachan àrda leis a’ ghnìomh Arc, ach am bi coltas gu bheil iad a’ dol thairis orra far am bu chòir.

Stadaidh am prògram diog an dèidh gach gnìomh ach am faicear an t-òrdugh.</translation>
    </message>
    <message>
        <source>This program uses Qt, © The Qt Company Ltd and other contributors, under the GNU LGPL version 3.
The licence texts are in the folder %1</source>
        <translation>Tha am prògram seo a’ cleachdadh Qt, © The Qt Company Ltd agus com-pàirtichean eile, fo GNU LGPL tionndadh 3.
Tha teacsaichean nan ceadachasan sa phasgan %1</translation>
    </message>
</context>
</TS>
