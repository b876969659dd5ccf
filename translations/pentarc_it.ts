<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>DrawRings</name>
    <message>
        <source>Blue over yellow</source>
        <translation>Blu su giallo</translation>
    </message>
    <message>
        <source>Black over yellow</source>
        <translation>Nero su giallo</translation>
    </message>
    <message>
        <source>Black over green</source>
        <translation>Nero su verde</translation>
    </message>
    <message>
        <source>Red over green</source>
        <translation>Rosso su verde</translation>
    </message>
    <message>
        <source>Blue ring</source>
        <translation>Anello blu</translation>
    </message>
    <message>
        <source>Black ring</source>
        <translation>Anello nero</translation>
    </message>
    <message>
        <source>Red ring</source>
        <translation>Anello rosso</translation>
    </message>
    <message>
        <source>Yellow ring</source>
        <translation>Anello giallo</translation>
    </message>
    <message>
        <source>Green ring</source>
        <translation>Anello verde</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 di %3</translation>
    </message>
    <message>
        <source>%1, %2 of %3. Finished, five interlaced rings</source>
        <translation>%1, %2 di %3. Finito, cinque anelli intrecciati</translation>
    </message>
    <message>
        <source>%1, finished</source>
        <translation>%1, finito</translation>
    </message>
</context>
<context>
    <name>LoadForm</name>
    <message>
        <source>pentarc: the font %1 is not installed, so the text may not fit its place; install it (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: il carattere %1 non è installato, quindi il testo potrebbe non stare al suo posto; installarlo (%2 su Debian e Ubuntu)</translation>
    </message>
    <message>
        <source>pentarc: no font for %1 is installed, so the text shows as boxes; install one (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: non è installato alcun carattere per la lingua %1, quindi il testo appare come quadratini; installarne uno (%2 su Debian e Ubuntu)</translation>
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
        <translation>Immagine di riferimento</translation>
    </message>
    <message>
        <source>The five rings, with the nine areas they make lettered A to I</source>
        <translation>I cinque anelli, con le nove aree che formano segnate dalla A alla I</translation>
    </message>
    <message>
        <source>Drawing area</source>
        <translation>Area di disegno</translation>
    </message>
    <message>
        <source>Empty: Draw rings draws five interlaced rings here, one operation a second</source>
        <translation>Vuota: il pulsante Disegna traccia qui cinque anelli intrecciati, un’operazione al secondo</translation>
    </message>
    <message>
        <source>Draw rings</source>
        <translation>Disegna</translation>
    </message>
    <message>
        <source>Web site of the Pentarc developers</source>
        <translation>Sito web degli sviluppatori di Pentarc</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Pentarc developers · %1</source>
        <translation>Copyright © 2026 gli sviluppatori di Pentarc · %1</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Spiegazione</translation>
    </message>
    <message>
        <source>What the reference picture was for, how the rings are drawn and why the drawing pauses</source>
        <translation>A cosa serviva l’immagine di riferimento, come vengono disegnati gli anelli e perché il disegno si ferma</translation>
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
        <translation>Un programma precedente usava l’immagine a destra per un rompicapo: mettere le cifre da 1 a 9 nelle nove aree formate dagli anelli in modo che ogni cerchio dia la stessa somma.

Questo programma esplora modi di disegnare qualcosa che somigli al logo degli anelli olimpici.

I cerchi sono disegnati sulla tela di un’immagine con l’operazione Ellipse; dimensioni e centri sono stati scelti a occhio. Prima si disegnano i tre cerchi in alto, poi i due in basso, così gli anelli in basso sembrano stare sopra i tre in alto. Poi piccoli tratti degli anelli in alto vengono ridisegnati con l’operazione Arc, perché sembrino passare sopra i due anelli in basso nei punti giusti.

Il programma si ferma un secondo dopo ogni operazione, così se ne vede l’ordine.</translation>
    </message>
    <message>
        <source>This program uses Qt, © The Qt Company Ltd and other contributors, under the GNU LGPL version 3.
The licence texts are in the folder %1</source>
        <translation>Questo programma usa Qt, © The Qt Company Ltd e altri collaboratori, con licenza GNU LGPL versione 3.
I testi delle licenze si trovano nella cartella %1</translation>
    </message>
</context>
</TS>
