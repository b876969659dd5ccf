<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>DrawRings</name>
    <message>
        <source>Blue over yellow</source>
        <translation>Modrý cez žltý</translation>
    </message>
    <message>
        <source>Black over yellow</source>
        <translation>Čierny cez žltý</translation>
    </message>
    <message>
        <source>Black over green</source>
        <translation>Čierny cez zelený</translation>
    </message>
    <message>
        <source>Red over green</source>
        <translation>Červený cez zelený</translation>
    </message>
    <message>
        <source>Blue ring</source>
        <translation>Modrý kruh</translation>
    </message>
    <message>
        <source>Black ring</source>
        <translation>Čierny kruh</translation>
    </message>
    <message>
        <source>Red ring</source>
        <translation>Červený kruh</translation>
    </message>
    <message>
        <source>Yellow ring</source>
        <translation>Žltý kruh</translation>
    </message>
    <message>
        <source>Green ring</source>
        <translation>Zelený kruh</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 z %3</translation>
    </message>
    <message>
        <source>%1, %2 of %3. Finished, five interlaced rings</source>
        <translation>%1, %2 z %3. Hotovo, päť prepletených kruhov</translation>
    </message>
    <message>
        <source>%1, finished</source>
        <translation>%1, hotovo</translation>
    </message>
</context>
<context>
    <name>LoadForm</name>
    <message>
        <source>pentarc: the font %1 is not installed, so the text may not fit its place; install it (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: písmo %1 nie je nainštalované, takže sa text nemusí zmestiť na svoje miesto; nainštalujte ho (%2 v Debiane a Ubuntu)</translation>
    </message>
    <message>
        <source>pentarc: no font for %1 is installed, so the text shows as boxes; install one (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: pre jazyk %1 nie je nainštalované žiadne písmo, takže sa text zobrazuje ako štvorčeky; nejaké nainštalujte (%2 v Debiane a Ubuntu)</translation>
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
        <translation>Vzorový obrázok</translation>
    </message>
    <message>
        <source>The five rings, with the nine areas they make lettered A to I</source>
        <translation>Päť kruhov a deväť polí, ktoré tvoria, označených písmenami A až I</translation>
    </message>
    <message>
        <source>Drawing area</source>
        <translation>Kresliaca plocha</translation>
    </message>
    <message>
        <source>Empty: Draw rings draws five interlaced rings here, one operation a second</source>
        <translation>Prázdna: tlačidlo Kresliť sem nakreslí päť prepletených kruhov, jednu operáciu za sekundu</translation>
    </message>
    <message>
        <source>Draw rings</source>
        <translation>Kresliť</translation>
    </message>
    <message>
        <source>Web site of the Pentarc developers</source>
        <translation>Webová stránka vývojárov programu Pentarc</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Pentarc developers · %1</source>
        <translation>Copyright © 2026 vývojári programu Pentarc · %1</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Vysvetlenie</translation>
    </message>
    <message>
        <source>What the reference picture was for, how the rings are drawn and why the drawing pauses</source>
        <translation>Na čo slúžil vzorový obrázok, ako sa kruhy kreslia a prečo sa kreslenie zastavuje</translation>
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
        <translation>Jeden starší program použil obrázok vpravo na hlavolam: rozmiestniť číslice 1 až 9 do deviatich polí, ktoré tvoria kruhy, tak, aby mala každá kružnica rovnaký súčet.

Tento program skúma, ako nakresliť niečo, čo sa podobá na logo olympijských kruhov.

Kružnice sa kreslia na plátno obrázka operáciou Ellipse; ich veľkosti a stredy boli zvolené od oka. Najprv sa nakreslia tri horné kružnice, potom dve dolné, takže sa zdá, že dolné kruhy ležia na troch horných. Potom sa malé kúsky horných kruhov prekreslia operáciou Arc, aby sa zdalo, že tieto kruhy na správnych miestach prechádzajú cez oba dolné kruhy.

Po každej operácii sa program na sekundu zastaví, aby bolo vidieť poradie operácií.</translation>
    </message>
    <message>
        <source>This program uses Qt, © The Qt Company Ltd and other contributors, under the GNU LGPL version 3.
The licence texts are in the folder %1</source>
        <translation>Tento program používa Qt, © The Qt Company Ltd a ďalší prispievatelia, podľa licencie GNU LGPL verzie 3.
Texty licencií sú v priečinku %1</translation>
    </message>
</context>
</TS>
