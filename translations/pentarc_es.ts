<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>DrawRings</name>
    <message>
        <source>Blue over yellow</source>
        <translation>Azul sobre amarillo</translation>
    </message>
    <message>
        <source>Black over yellow</source>
        <translation>Negro sobre amarillo</translation>
    </message>
    <message>
        <source>Black over green</source>
        <translation>Negro sobre verde</translation>
    </message>
    <message>
        <source>Red over green</source>
        <translation>Rojo sobre verde</translation>
    </message>
    <message>
        <source>Blue ring</source>
        <translation>Anillo azul</translation>
    </message>
    <message>
        <source>Black ring</source>
        <translation>Anillo negro</translation>
    </message>
    <message>
        <source>Red ring</source>
        <translation>Anillo rojo</translation>
    </message>
    <message>
        <source>Yellow ring</source>
        <translation>Anillo amarillo</translation>
    </message>
    <message>
        <source>Green ring</source>
        <translation>Anillo verde</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 de %3</translation>
    </message>
    <message>
        <source>%1, %2 of %3. Finished, five interlaced rings</source>
        <translation>%1, %2 de %3. Terminado, cinco anillos entrelazados</translation>
    </message>
    <message>
        <source>%1, finished</source>
        <translation>%1, terminado</translation>
    </message>
</context>
<context>
    <name>LoadForm</name>
    <message>
        <source>pentarc: the font %1 is not installed, so the text may not fit its place; install it (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: la fuente %1 no está instalada, así que puede que el texto no quepa en su sitio; instálela (%2 en Debian y Ubuntu)</translation>
    </message>
    <message>
        <source>pentarc: no font for %1 is installed, so the text shows as boxes; install one (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: no hay ninguna fuente instalada para el idioma %1, así que el texto se ve como cuadros; instale una (%2 en Debian y Ubuntu)</translation>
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
        <translation>Imagen de referencia</translation>
    </message>
    <message>
        <source>The five rings, with the nine areas they make lettered A to I</source>
        <translation>Los cinco anillos, con las nueve zonas que forman marcadas de la A a la I</translation>
    </message>
    <message>
        <source>Drawing area</source>
        <translation>Área de dibujo</translation>
    </message>
    <message>
        <source>Empty: Draw rings draws five interlaced rings here, one operation a second</source>
        <translation>Vacía: el botón Dibujar traza aquí cinco anillos entrelazados, una operación por segundo</translation>
    </message>
    <message>
        <source>Draw rings</source>
        <translation>Dibujar</translation>
    </message>
    <message>
        <source>Web site of the Pentarc developers</source>
        <translation>Sitio web de los desarrolladores de Pentarc</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Pentarc developers · %1</source>
        <translation>Copyright © 2026 los desarrolladores de Pentarc · %1</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Explicación</translation>
    </message>
    <message>
        <source>What the reference picture was for, how the rings are drawn and why the drawing pauses</source>
        <translation>Para qué servía la imagen de referencia, cómo se dibujan los anillos y por qué el dibujo hace pausas</translation>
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
        <translation>Un programa anterior usaba la imagen de la derecha para un acertijo: colocar los dígitos del 1 al 9 en las nueve zonas que forman los anillos, de modo que cada círculo sume lo mismo.

Este programa explora cómo dibujar algo parecido al logo de los anillos olímpicos.

Los círculos se dibujan en el lienzo de una imagen con la operación Ellipse; sus tamaños y centros se eligieron a ojo. Primero se dibujan los tres círculos de arriba y luego los dos de abajo, así que los anillos de abajo parecen quedar encima de los de arriba. Después se redibujan pequeños trozos de los anillos de arriba con la operación Arc, para que parezcan pasar por encima de los dos de abajo en los lugares correctos.

El programa hace una pausa de un segundo tras cada operación para que se vea su orden.</translation>
    </message>
    <message>
        <source>This program uses Qt, © The Qt Company Ltd and other contributors, under the GNU LGPL version 3.
The licence texts are in the folder %1</source>
        <translation>Este programa usa Qt, © The Qt Company Ltd y otros colaboradores, bajo la GNU LGPL versión 3.
Los textos de las licencias están en la carpeta %1</translation>
    </message>
</context>
</TS>
