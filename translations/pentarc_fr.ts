<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>DrawRings</name>
    <message>
        <source>Blue over yellow</source>
        <translation>Bleu sur jaune</translation>
    </message>
    <message>
        <source>Black over yellow</source>
        <translation>Noir sur jaune</translation>
    </message>
    <message>
        <source>Black over green</source>
        <translation>Noir sur vert</translation>
    </message>
    <message>
        <source>Red over green</source>
        <translation>Rouge sur vert</translation>
    </message>
    <message>
        <source>Blue ring</source>
        <translation>Anneau bleu</translation>
    </message>
    <message>
        <source>Black ring</source>
        <translation>Anneau noir</translation>
    </message>
    <message>
        <source>Red ring</source>
        <translation>Anneau rouge</translation>
    </message>
    <message>
        <source>Yellow ring</source>
        <translation>Anneau jaune</translation>
    </message>
    <message>
        <source>Green ring</source>
        <translation>Anneau vert</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 sur %3</translation>
    </message>
    <message>
        <source>%1, %2 of %3. Finished, five interlaced rings</source>
        <translation>%1, %2 sur %3. Terminé, cinq anneaux entrelacés</translation>
    </message>
    <message>
        <source>%1, finished</source>
        <translation>%1, terminé</translation>
    </message>
</context>
<context>
    <name>LoadForm</name>
    <message>
        <source>pentarc: the font %1 is not installed, so the text may not fit its place; install it (%2 on Debian and Ubuntu)</source>
        <translation>pentarc&#xa0;: la police %1 n’est pas installée, le texte risque donc de ne pas tenir à sa place&#xa0;; installez-la (%2 sous Debian et Ubuntu)</translation>
    </message>
    <message>
        <source>pentarc: no font for %1 is installed, so the text shows as boxes; install one (%2 on Debian and Ubuntu)</source>
        <translation>pentarc&#xa0;: aucune police n’est installée pour la langue %1, le texte s’affiche donc sous forme de carrés&#xa0;; installez-en une (%2 sous Debian et Ubuntu)</translation>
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
        <translation>Image de référence</translation>
    </message>
    <message>
        <source>The five rings, with the nine areas they make lettered A to I</source>
        <translation>Les cinq anneaux, avec les neuf zones qu’ils forment, marquées de A à I</translation>
    </message>
    <message>
        <source>Drawing area</source>
        <translation>Zone de dessin</translation>
    </message>
    <message>
        <source>Empty: Draw rings draws five interlaced rings here, one operation a second</source>
        <translation>Vide&#xa0;: le bouton Dessiner trace ici cinq anneaux entrelacés, une opération par seconde</translation>
    </message>
    <message>
        <source>Draw rings</source>
        <translation>Dessiner</translation>
    </message>
    <message>
        <source>Web site of the Pentarc developers</source>
        <translation>Site web des développeurs de Pentarc</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Pentarc developers · %1</source>
        <translation>Copyright © 2026 les développeurs de Pentarc · %1</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Explication</translation>
    </message>
    <message>
        <source>What the reference picture was for, how the rings are drawn and why the drawing pauses</source>
        <translation>À quoi servait l’image de référence, comment les anneaux sont tracés et pourquoi le dessin marque des pauses</translation>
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
        <translation>Un programme antérieur se servait de l’image de droite pour une énigme&#xa0;: placer les chiffres 1 à 9 dans les neuf zones formées par les anneaux, de sorte que chaque cercle ait la même somme.

Ce programme explore des façons de dessiner une figure qui rappelle le logo des anneaux olympiques.

Les cercles sont tracés sur le canevas d’une image avec l’opération Ellipse&#xa0;; leurs tailles et leurs centres ont été choisis à l’œil. Les trois cercles du haut sont tracés d’abord, puis les deux du bas, si bien que les anneaux du bas semblent posés sur ceux du haut. Puis de petits morceaux des anneaux du haut sont retracés avec l’opération Arc, pour qu’ils semblent passer par-dessus les deux anneaux du bas aux bons endroits.

Le programme s’arrête une seconde après chaque opération pour en montrer l’ordre.</translation>
    </message>
    <message>
        <source>This program uses Qt, © The Qt Company Ltd and other contributors, under the GNU LGPL version 3.
The licence texts are in the folder %1</source>
        <translation>Ce programme utilise Qt, © The Qt Company Ltd et d’autres contributeurs, sous la licence GNU LGPL version 3.
Les textes des licences se trouvent dans le dossier %1</translation>
    </message>
</context>
</TS>
