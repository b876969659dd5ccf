<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca">
<context>
    <name>DrawRings</name>
    <message>
        <source>Blue over yellow</source>
        <translation>Blau sobre groc</translation>
    </message>
    <message>
        <source>Black over yellow</source>
        <translation>Negre sobre groc</translation>
    </message>
    <message>
        <source>Black over green</source>
        <translation>Negre sobre verd</translation>
    </message>
    <message>
        <source>Red over green</source>
        <translation>Vermell sobre verd</translation>
    </message>
    <message>
        <source>Blue ring</source>
        <translation>Anell blau</translation>
    </message>
    <message>
        <source>Black ring</source>
        <translation>Anell negre</translation>
    </message>
    <message>
        <source>Red ring</source>
        <translation>Anell vermell</translation>
    </message>
    <message>
        <source>Yellow ring</source>
        <translation>Anell groc</translation>
    </message>
    <message>
        <source>Green ring</source>
        <translation>Anell verd</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 de %3</translation>
    </message>
    <message>
        <source>%1, %2 of %3. Finished, five interlaced rings</source>
        <translation>%1, %2 de %3. Acabat, cinc anells entrellaçats</translation>
    </message>
    <message>
        <source>%1, finished</source>
        <translation>%1, acabat</translation>
    </message>
</context>
<context>
    <name>LoadForm</name>
    <message>
        <source>pentarc: the font %1 is not installed, so the text may not fit its place; install it (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: el tipus de lletra %1 no està instal·lat, per tant és possible que el text no càpiga al seu lloc; instal·leu-lo (%2 a Debian i Ubuntu)</translation>
    </message>
    <message>
        <source>pentarc: no font for %1 is installed, so the text shows as boxes; install one (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: no hi ha cap tipus de lletra instal·lat per a la llengua %1, per tant el text es mostra com a quadrets; instal·leu-ne un (%2 a Debian i Ubuntu)</translation>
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
        <translation>Imatge de referència</translation>
    </message>
    <message>
        <source>The five rings, with the nine areas they make lettered A to I</source>
        <translation>Els cinc anells, amb les nou zones que formen marcades de la A a la I</translation>
    </message>
    <message>
        <source>Drawing area</source>
        <translation>Àrea de dibuix</translation>
    </message>
    <message>
        <source>Empty: Draw rings draws five interlaced rings here, one operation a second</source>
        <translation>Buida: el botó Dibuixa dibuixa aquí cinc anells entrellaçats, una operació per segon</translation>
    </message>
    <message>
        <source>Draw rings</source>
        <translation>Dibuixa</translation>
    </message>
    <message>
        <source>Web site of the Pentarc developers</source>
        <translation>Lloc web dels desenvolupadors de Pentarc</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Pentarc developers · %1</source>
        <translation>Copyright © 2026 els desenvolupadors de Pentarc · %1</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Explicació</translation>
    </message>
    <message>
        <source>What the reference picture was for, how the rings are drawn and why the drawing pauses</source>
        <translation>Per a què servia la imatge de referència, com es dibuixen els anells i per què el dibuix s’atura</translation>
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
        <translation>Un programa anterior feia servir la imatge de la dreta per a un trencaclosques: posar les xifres de l’1 al 9 a les nou zones que formen els anells de manera que cada cercle sumi el mateix.

Aquest programa explora maneres de dibuixar una cosa que s’assembli al logotip dels anells olímpics.

Els cercles es dibuixen al llenç d’una imatge amb l’operació Ellipse; les mides i els centres s’han triat a ull. Primer es dibuixen els tres cercles de dalt i després els dos de baix, de manera que els anells de baix semblen posats damunt dels tres de dalt. Després es tornen a dibuixar petits trossos dels anells de dalt amb l’operació Arc, perquè aquests anells semblin passar per sobre dels dos de baix als llocs adequats.

El programa s’atura un segon després de cada operació perquè se’n vegi l’ordre.</translation>
    </message>
    <message>
        <source>This program uses Qt, © The Qt Company Ltd and other contributors, under the GNU LGPL version 3.
The licence texts are in the folder %1</source>
        <translation>Aquest programa fa servir Qt, © The Qt Company Ltd i altres col·laboradors, sota la GNU LGPL versió 3.
Els textos de les llicències són a la carpeta %1</translation>
    </message>
</context>
</TS>
