<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn">
<context>
    <name>DrawRings</name>
    <message>
        <source>Blue over yellow</source>
        <translation>Blå over gul</translation>
    </message>
    <message>
        <source>Black over yellow</source>
        <translation>Svart over gul</translation>
    </message>
    <message>
        <source>Black over green</source>
        <translation>Svart over grøn</translation>
    </message>
    <message>
        <source>Red over green</source>
        <translation>Raud over grøn</translation>
    </message>
    <message>
        <source>Blue ring</source>
        <translation>Blå ring</translation>
    </message>
    <message>
        <source>Black ring</source>
        <translation>Svart ring</translation>
    </message>
    <message>
        <source>Red ring</source>
        <translation>Raud ring</translation>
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
        <translation>%1, %2 av %3</translation>
    </message>
    <message>
        <source>%1, %2 of %3. Finished, five interlaced rings</source>
        <translation>%1, %2 av %3. Ferdig, fem samanfletta ringar</translation>
    </message>
    <message>
        <source>%1, finished</source>
        <translation>%1, ferdig</translation>
    </message>
</context>
<context>
    <name>LoadForm</name>
    <message>
        <source>pentarc: the font %1 is not installed, so the text may not fit its place; install it (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: skrifta %1 er ikkje installert, så teksten får kanskje ikkje plass; installer ho (%2 i Debian og Ubuntu)</translation>
    </message>
    <message>
        <source>pentarc: no font for %1 is installed, so the text shows as boxes; install one (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: det er ikkje installert noka skrift for språket %1, så teksten blir vist som firkantar; installer ei (%2 i Debian og Ubuntu)</translation>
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
        <translation>Referansebilete</translation>
    </message>
    <message>
        <source>The five rings, with the nine areas they make lettered A to I</source>
        <translation>Dei fem ringane, med dei ni felta dei dannar merkte A til I</translation>
    </message>
    <message>
        <source>Drawing area</source>
        <translation>Teikneområde</translation>
    </message>
    <message>
        <source>Empty: Draw rings draws five interlaced rings here, one operation a second</source>
        <translation>Tomt: Knappen Teikn teiknar fem samanfletta ringar her, éin operasjon i sekundet</translation>
    </message>
    <message>
        <source>Draw rings</source>
        <translation>Teikn</translation>
    </message>
    <message>
        <source>Web site of the Pentarc developers</source>
        <translation>Nettstaden til Pentarc-utviklarane</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Pentarc developers · %1</source>
        <translation>Copyright © 2026 Pentarc-utviklarane · %1</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Forklaring</translation>
    </message>
    <message>
        <source>What the reference picture was for, how the rings are drawn and why the drawing pauses</source>
        <translation>Kva referansebiletet var til, korleis ringane blir teikna, og kvifor teikninga tek pausar</translation>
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
        <translation>Eit tidlegare program brukte biletet til høgre til ei gåte: å setje sifra 1 til 9 i dei ni felta ringane dannar, slik at kvar sirkel har same sum.

Dette programmet utforskar måtar å teikne noko som liknar logoen med dei olympiske ringane.

Sirklane blir teikna på lerretet til eit bilete med operasjonen Ellipse; storleikane og sentruma deira er valde på auga. Dei tre øvste sirklane blir teikna først, så dei to nedste, slik at dei nedste ringane ser ut til å liggje oppå dei tre øvste. Så blir små bitar av dei øvste ringane teikna på nytt med operasjonen Arc, slik at desse ringane ser ut til å gå over dei to nedste ringane på dei rette stadene.

Programmet tek ein pause på eitt sekund etter kvar operasjon, slik at ein ser rekkjefølgja av operasjonane.</translation>
    </message>
    <message>
        <source>This program uses Qt, © The Qt Company Ltd and other contributors, under the GNU LGPL version 3.
The licence texts are in the folder %1</source>
        <translation>Dette programmet brukar Qt, © The Qt Company Ltd og andre bidragsytarar, under GNU LGPL versjon 3.
Lisenstekstane ligg i mappa %1</translation>
    </message>
</context>
</TS>
